/*
 * Checks how a booster model is worked out from config, store and level, and how the card view
 * shows it. The config is loaded once for the whole suite, while each test gets a fresh scene,
 * loop, store double and card made from the shipped template. A test builds a model through the
 * fixture, hands it to the view with SetModel, then reads the texts, active flags and materials of
 * child objects found by path. Fades run on a virtual clock, so time passes only when a test steps
 * the loop.
 */
#include "Main/UI/BoostersView.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/UI/BankStoreDouble.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Material.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace {

using game::EntityType;

// Only the number is filled in; the rest of the level keeps its defaults, so a model built from it
// can depend on nothing else about the level.
game::LevelInfo Level(int number) {
  game::LevelInfo level;
  level.Number = number;
  return level;
}

// Member order matters here: tweens subscribe to the loop, so the loop is declared first and
// destroyed last of the two. The store double refers to the static config, which SetUpTestSuite
// must have created before any fixture object is built.
class PresentBoosterCard : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    config = std::make_unique<game::GameConfig>();
    // Every remote part has to load from the offline data, because the expected prices and counts
    // in the tests come from those files.
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) ASSERT_TRUE(config->LoadOffline(part));
  }
  static void TearDownTestSuite() { config.reset(); }

  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    game::RegisterPresentationComponents();
    std::string error;
    auto card = engine::Template::LoadFile("Samples/Widgets/BoosterCard", false, &error);
    ASSERT_NE(card, nullptr) << error;
    view = card->Instantiate()->GetComponent<game::BoostersView>();
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    // Running tweens are dropped here, while the scene and its card still exist, since fixture
    // members are destroyed only after TearDown.
    engine::Tweens::Reset();
    engine::Resources::ClearCache();
  }

  engine::Text* TextAt(const std::string& path) const {
    return view->GetTransform()->Find(path)->GetGameObject()->GetComponent<engine::Text>();
  }
  // Reads the object's own flag and ignores its parents, so a child of a hidden group can still
  // report true.
  bool ActiveAt(const std::string& path) const {
    return view->GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
  }
  // The texts are set by hand rather than looked up, so the tests compare against these literals.
  // The unlock text is fixed too and does not follow LevelOpen.
  std::shared_ptr<game::BoosterModel> Model(EntityType type, int levelNumber, bool isCountFixed = false) {
    auto model = std::make_shared<game::BoosterModel>(type, Level(levelNumber), *config, store, isCountFixed);
    model->LocalizationName = "Double Coins";
    model->LocalizationComingSoon = "Coming soon";
    model->LocalizationFree = "Free";
    model->UnlockedAtLevel = "Unlocked at level 3";
    return model;
  }

  static inline std::unique_ptr<game::GameConfig> config;
  engine::Loop loop{engine::LoopClock::Virtual};
  std::array<engine::Loop::Subscription, 2> tweens = engine::Tweens::AttachToLoop(loop);
  engine::Scene scene{"Cards"};
  presenttest::BankStoreDouble store{*config};
  game::BoostersView* view = nullptr;
};

TEST_F(PresentBoosterCard, ModelComesFromTheFirstBankRowAndTheStoresUnlockLevel) {
  struct Case {
    EntityType type;
    int level;
    bool isCountFixed;
    EntityType expectedType;
    int price, count, levelOpen;
    bool isLevelOpen;
  };
  // Double coins unlock at level 3, so level 3 is open and level 2 is not. A fixed count replaces
  // the bank row's count with 1: double coins go from 3 to 1, and gems, which have no row, from 0
  // to 1. An unlock level of 0 leaves the booster open.
  const Case cases[] = {
      {EntityType::DoubleCoins, 3, false, EntityType::DoubleCoins, 30, 3, 3, true},
      {EntityType::DoubleCoins, 2, false, EntityType::DoubleCoins, 30, 3, 3, false},
      {EntityType::DoubleCoins, 2, true, EntityType::DoubleCoins, 30, 1, 3, false},
      {EntityType::SecondChance, 9, false, EntityType::SecondChance, 10, 1, 3, true},
      {EntityType::Gems, 9, false, static_cast<EntityType>(0), 0, 0, 0, true},  // no bank row: all zero
      {EntityType::Gems, 9, true, static_cast<EntityType>(0), 0, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " at level " << c.level);
    game::BoosterModel model(c.type, Level(c.level), *config, store, c.isCountFixed);
    EXPECT_EQ(model.Type, c.expectedType);
    EXPECT_EQ(model.Price, c.price);
    EXPECT_EQ(model.Count, c.count);
    EXPECT_EQ(model.LevelOpen, c.levelOpen);
    EXPECT_EQ(model.IsLevelOpen, c.isLevelOpen);
  }
  // Six cases and six questions: building a model asks the store once, even when the bank has no
  // row for the type.
  EXPECT_EQ(store.asked, 6);
}

TEST_F(PresentBoosterCard, AnOpenBoosterShowsPriceCountNameAndItsBuyButton) {
  view->SetModel(Model(EntityType::DoubleCoins, 5));
  EXPECT_EQ(TextAt("Name")->GetText(), "Double Coins");
  EXPECT_EQ(TextAt("Unlocked/BtnBuy/Price")->GetText(), "30");
  EXPECT_EQ(TextAt("Unlocked/BtnBuy/PriceShadow")->GetText(), "30");
  EXPECT_EQ(TextAt("Count")->GetText(), "x3");
  // The free button's text is filled in although the button itself is hidden, so switching buttons
  // needs no new text.
  EXPECT_EQ(TextAt("Unlocked/BtnFree/Free")->GetText(), "Free");
  EXPECT_TRUE(ActiveAt("Unlocked/BtnBuy"));
  EXPECT_FALSE(ActiveAt("Unlocked/BtnFree"));
  EXPECT_TRUE(ActiveAt("Unlocked"));
  EXPECT_FALSE(ActiveAt("Locked"));
  auto* icon = view->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<game::ImageOverride>();
  // No override material means that the icon is drawn in its normal colours.
  EXPECT_EQ(icon->GetMaterial(), nullptr);
  EXPECT_EQ(view->MainButton(), view->GetComponent<engine::Button>());
}

TEST_F(PresentBoosterCard, ALockedBoosterTurnsGreyAndShowsItsUnlockLevel) {
  auto model = Model(EntityType::DoubleCoins, 1);
  // The free flag is set on a locked booster to show that the two choices are independent: the
  // lock picks between the Locked and Unlocked groups, the flag between the two buttons inside
  // Unlocked.
  model->IsFreeButton = true;
  view->SetModel(model);
  auto* icon = view->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<game::ImageOverride>();
  ASSERT_NE(icon->GetMaterial(), nullptr);
  EXPECT_EQ(icon->GetMaterial()->ShaderName(), "Grayscale");
  EXPECT_FALSE(ActiveAt("Unlocked"));
  EXPECT_TRUE(ActiveAt("Locked"));
  EXPECT_EQ(TextAt("Locked/UnlockedAtLevel")->GetText(), "Unlocked at level 3");
  EXPECT_FALSE(ActiveAt("Unlocked/BtnBuy"));
  // True although the parent group is off, because only the button's own flag is read.
  EXPECT_TRUE(ActiveAt("Unlocked/BtnFree"));
}

TEST_F(PresentBoosterCard, AComingSoonCardShowsOnlyTheComingSoonName) {
  // The view's own type decides this case, not the model's, which is an ordinary open booster. It
  // is set before SetModel, where the choice is made.
  view->Type = EntityType::None;  // -1 in the template
  view->SetModel(Model(EntityType::DoubleCoins, 5));
  EXPECT_EQ(TextAt("Name")->GetText(), "Coming soon");
  EXPECT_EQ(TextAt("Unlocked/BtnBuy/Price")->GetText(), "");
  EXPECT_EQ(TextAt("Count")->GetText(), "");
  EXPECT_FALSE(ActiveAt("Locked")) << "as the template left it";
  auto* icon = view->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<game::ImageOverride>();
  EXPECT_EQ(icon->GetMaterial(), nullptr);
}

TEST_F(PresentBoosterCard, BindingFadesTheCardInAfterItsDelay) {
  auto model = Model(EntityType::DoubleCoins, 5);
  model->FadeDelayTime = 0.1f;
  auto* group = view->GetComponent<engine::CanvasGroup>();
  view->SetModel(model);
  EXPECT_EQ(group->Alpha(), 0.0f);
  // Six frames of 1/60 s make exactly the 0.1 s delay, so the fade has not yet moved the alpha
  // from 0.
  for (int i = 0; i < 6; ++i) loop.StepFrame(1.0 / 60.0);  // 0.1 s: still waiting
  EXPECT_EQ(group->Alpha(), 0.0f);
  // These frames end at 0.2 s, partway through the fade; the twelve after them end at 0.4 s, when
  // it must be complete.
  for (int i = 0; i < 6; ++i) loop.StepFrame(1.0 / 60.0);
  EXPECT_GT(group->Alpha(), 0.0f);
  EXPECT_LT(group->Alpha(), 1.0f);
  for (int i = 0; i < 12; ++i) loop.StepFrame(1.0 / 60.0);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

  // Disabled mid-fade: the fade stops where it is.
  view->SetModel(model);
  loop.StepFrame(1.0 / 60.0);
  view->GetGameObject()->SetActive(false);
  // The fade is counted under the card's transform, not under its canvas group, so that is the
  // target to ask about.
  EXPECT_EQ(engine::Tweens::Count(view->GetTransform()), 0);
}

}  // namespace
