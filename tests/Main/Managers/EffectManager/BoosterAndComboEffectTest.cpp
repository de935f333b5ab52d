// The level's booster icons (a flight that settles at its seat, and the
// temporary booster's bar) and the combo banner.
#include "Main/Managers/EffectManager/Effects/ComboEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/BoosterManager/BoosterPresenter.h"
#include "Main/Managers/BoosterManager/ITemporaryModel.h"
#include "Main/Managers/EffectManager/EffectTestSupport.h"
#include "Main/Managers/EffectManager/Effects/TemporaryBoosterFlyEffect.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "engine/UI/Text.h"

namespace {

using engine::Vector3;
using game::BoosterType;

// Test double whose fields a case sets directly. The effect gets a plain pointer to it and follows
// the factor on later frames, so the model has to outlive the effect that was fired with it.
class TemporaryModel : public game::ITemporaryModel {
 public:
  float TemporaryBoosterFactor() const override { return factor; }
  BoosterType UsedBoosters() const override { return used; }
  void SetUsedBoosters(BoosterType boosters) override { used = boosters; }
  // Share of the bar that is filled: 1 is full, and 0 means the booster's time is over.
  float factor = 1.0f;
  BoosterType used = BoosterType::None;
};

class BoosterIcons : public effecttest::EffectScene {
 protected:
  // The last point, (-4, 2), is the seat where the icon has to end up.
  const std::vector<Vector3> path = {{0, 0, 0}, {-2, 1, 0}, {-4, 2, 0}};
};

TEST_F(BoosterIcons, AnIconLandsAfterItsTimeAndDelayAndSettlesAtItsSeat) {
  const float start = Now();
  // A flight of 1.0 s after a delay of 0.2 s lands at 1.2 s, so the check at 1.1 s still finds the
  // icon on its way.
  effects->FireBoosterFlyEffect(BoosterType::DoubleCoins, path, 1.0f, 0.2f);
  engine::Transform* icon = FirstActive("BoosterFlyEffect")->GetTransform();
  RunUntil(start, 1.1f);
  EXPECT_GT(icon->Position().x, -4.0f) << "still flying";
  RunUntil(start, 1.2f);
  EXPECT_NEAR(icon->Position().x, -4.0f, 1e-3f);
  EXPECT_NEAR(icon->Position().y, 2.0f, 1e-3f);
  RunUntil(start, 1.4f);
  // The landing is followed by a pulse, sampled every 0.2 s: the scale is 0.65, dips to 0.45 and
  // comes to rest at 0.7.
  EXPECT_NEAR(icon->LocalScale().x, 0.65f, 0.01f);
  RunUntil(start, 1.6f);
  EXPECT_NEAR(icon->LocalScale().x, 0.45f, 0.01f);
  RunUntil(start, 1.8f);
  EXPECT_NEAR(icon->LocalScale().x, 0.7f, 0.01f);
  RunUntil(start, 3.0f);
  EXPECT_EQ(effects->EffectsCount(), 1) << "the icon stays for the level";
}

TEST_F(BoosterIcons, ABoosterTapPlaysTheClickSoundAndShowsTheClickBurstAtTheSlot) {
  auto presenter = std::make_shared<game::BoosterPresenter>();
  context->Install(std::make_shared<game::HintManager>());
  context->InstallByType<game::IBoosterPresenter>(presenter);
  context->ApplyInstall();
  presenter->PlayBoosterClick();
  presenter->ShowBoosterClickEffect({1.5f, -0.5f, 0});
  Frame();
  // The whole list is compared, so a second sound or a different one fails as well.
  EXPECT_EQ(audio->sounds, std::vector<game::SoundType>{game::SoundType::BoosterClick});
  engine::GameObject* burst = FirstActive("BoosterClickEffect");
  ASSERT_NE(burst, nullptr);
  EXPECT_NEAR(burst->GetTransform()->Position().x, 1.5f, 1e-3f);
  EXPECT_NEAR(burst->GetTransform()->Position().y, -0.5f, 1e-3f);
}

TEST_F(BoosterIcons, ATemporaryBoostersIconHidesOrLosesOnlyItsBarOnceItsTimeIsOver) {
  struct Case {
    const char* name;
    BoosterType used;
    bool iconShown;
  };
  // The used boosters are flags. With the temporary flag alone the whole icon goes at the end;
  // with the permanent EasyCombo flag beside it the icon stays and loses just its bar.
  const Case cases[] = {
      {"alone", BoosterType::TemporaryEasyCombo, false},
      {"with its permanent booster", BoosterType::TemporaryEasyCombo | BoosterType::EasyCombo, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryModel model;
    model.used = c.used;
    effects->FireTemporaryBoosterFlyEffect(&model, BoosterType::TemporaryEasyCombo, path, 0.5f, 0.0f);
    engine::GameObject* view = FirstActive("TemporaryBoosterFlyEffect");
    ASSERT_NE(view, nullptr);
    // Bar and fill are looked up while the icon is still shown, and the pointers are reused after
    // it may have been hidden.
    engine::Transform* bar = view->GetTransform()->Find("Icon/ProgressBar");
    auto* fill = bar->Find("Fill")->GetGameObject()->GetComponent<engine::Image>();
    model.factor = 0.4f;
    Frame();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
    model.factor = 0.0f;
    Frame();
    // The bar may be off by itself or through its parent Icon, so it is asked within the
    // hierarchy, while the icon is asked for its own flag.
    EXPECT_FALSE(bar->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(view->GetTransform()->Find("Icon")->GetGameObject()->ActiveSelf(), c.iconShown);
    model.factor = 0.5f;  // once: the end is not undone
    Frame();
    EXPECT_FALSE(bar->GetGameObject()->ActiveInHierarchy());
    // Clears the icon before the next case, so that FirstActive finds the new one and no effect is
    // left holding the model that ends with this pass.
    effects->FireKillAllEffects();
  }
}

class ComboBanner : public effecttest::EffectScene {
 protected:
  // Reads from the banner that is active now; one must be showing and the path must exist, as
  // nothing in the chain checks for null.
  std::string Text(const char* path) const {
    return FirstActive("ComboEffect")
        ->GetTransform()
        ->Find(path)
        ->GetGameObject()
        ->GetComponent<engine::Text>()
        ->GetText();
  }
  engine::Color DishesColor() const {
    return FirstActive("ComboEffect")
        ->GetTransform()
        ->Find("Main/Combo/Dishes")
        ->GetGameObject()
        ->GetComponent<engine::Text>()
        ->GetColor();
  }
  // The arguments go by position: dishes, coins, then a sprite, which is left null here.
  void Show(int dishes, int coins) {
    effects->FireComboFlyEffect({0, 0, 0},
                                game::Arguments(dishes, coins, std::shared_ptr<game::AsyncSprite>()));
  }
};

TEST_F(ComboBanner, ShowsTheComboInItsColourAndTheCoinsWonForOneAndAHalfSeconds) {
  const float start = Now();
  Show(3, 120);
  EXPECT_EQ(Text("Main/Combo/Dishes"), "3");
  EXPECT_EQ(Text("Main/Coins/Count"), "+ 120");
  EXPECT_EQ(DishesColor(), engine::Color(1.0f, 213.0f / 255.0f, 79.0f / 255.0f, 1.0f))
      << "the x3 colour of the template";
  EXPECT_TRUE(links->Exists(game::UILinkKey::ComboParticle)) << "linked while shown";
  bool done = false;
  // Subscribed before any frame runs. The two checks below then bracket the end of the banner
  // between 1.75 s and 1.85 s.
  effects->Effects()->front()->SubscribeComplete(game::Callback<bool>([&](bool) { done = true; }));
  RunUntil(start, 1.75f);
  EXPECT_FALSE(done);
  RunUntil(start, 1.85f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(links->Exists(game::UILinkKey::ComboParticle));

  Show(6, 0);
  EXPECT_EQ(DishesColor(), engine::Color::Black()) << "no colour of its own";
  // The plus sign needs a positive amount: 120 reads "+ 120", while 0 already takes the minus.
  EXPECT_EQ(Text("Main/Coins/Count"), "- 0");
  // The banner for 6 is still up, and FirstActive could return it instead of the next one.
  effects->FireKillAllEffects();
  Show(0, -40);
  // Without dishes the combo part is hidden and the coins remain. The sign is written apart from
  // the amount, so -40 reads "- 40".
  EXPECT_FALSE(FirstActive("ComboEffect")->GetTransform()->Find("Main/Combo")->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Text("Main/Coins/Count"), "- 40");
}

}  // namespace
