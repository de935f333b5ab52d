// A headless screenshot of the "Main" scene with two booster cards in its
// HUD layer (one open with its price, one locked in grey) and the version
// label of a development build.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "Main/Config/ConfigRanges.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Support/MainSceneViews.h"
#include "Main/UI/BankStoreDouble.h"
#include "Main/UI/BoostersView.h"
#include "Main/UI/GameView.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Device/Device.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Text.h"

namespace {

using game::EntityType;

// A fixed session count, so the scene's views do not depend on stored sessions.
class OneSession : public game::ISessionCountProvider {
 public:
  int SessionsCount() const override { return 1; }
};

// Pins the coin type that the context hands out to one value for the whole test.
class UsaCoins : public game::ICurrentCoinsProvider {
 public:
  EntityType GetCurrentCoinsType() const override { return EntityType::CoinsUSA; }
};

// Renders the whole scene without a window and fills the card models by hand, with sprites and
// texts taken from the managers that SetUp installs. The test then reads both the texts and the
// drawn pixels.
class PresentMainSceneShot : public presenttest::PresentationFixture {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720, false);
    PresentationFixture::SetUp();
    game::RegisterPresentationComponents();
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("pd_main_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Redirected before the managers are created, so persistent files go to the temporary folder
    // that TearDown removes.
    engine::Paths::SetPersistentFolder(folder.string());
    localization = std::make_shared<game::LocalizationManager>();
    sprites = std::make_shared<game::SpriteManager>();
    context->Install(std::make_shared<game::Timer>(), std::make_shared<game::ApplicationEvents>(),
                     std::make_shared<game::DataManager>(), std::make_shared<game::GameStateManager>(),
                     localization, std::make_shared<game::ImageOverrideSpinnerManager>(), sprites);
    context->InstallByType<game::ISessionCountProvider>(std::make_shared<OneSession>());
    context->InstallByType<game::ICurrentCoinsProvider>(std::make_shared<UsaCoins>());
    Apply();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  void TearDown() override {
    // The scene is unloaded while the renderer still exists. The resets below clear process-wide
    // state such as the resolution and the development flag, which would otherwise leak into the
    // next test.
    engine::SceneLoader::UnloadAll();
    renderer.reset();
    PresentationFixture::TearDown();
    engine::Tweens::Reset();
    engine::Device::Reset();
    engine::Screen::Reset();
    engine::Paths::Reset();
    std::error_code error;
    // The overload with an error code reports a failed removal there instead of throwing, so a
    // leftover folder does not fail the test.
    std::filesystem::remove_all(folder, error);
  }

  game::BoostersView* Card(engine::Transform* layer, float x) {
    auto result = prefabs->Get("Samples/Widgets/BoosterCard", true, game::PrefabPriority::Normal);
    engine::GameObject* copy = result->Instantiate(layer);
    // x is an offset from the card's anchor: -170 and 170 place the two cards either side of the
    // middle.
    copy->GetRectTransform()->SetAnchoredPosition({x, 0});
    return copy->GetComponent<game::BoostersView>();
  }
  std::shared_ptr<game::BoosterModel> Model(EntityType type, int level, const game::GameConfig& config,
                                            const game::IUnlockedLevelProvider& store) {
    game::LevelInfo info;
    info.Number = level;
    auto model = std::make_shared<game::BoosterModel>(type, info, config, store, false);
    // The enumerator's name doubles as the localisation key: DoubleCoins looks up
    // "DoubleCoins_name".
    const std::string name = engine::EnumName(type);
    model->AsyncSprite = sprites->GetEntitySprite(type);
    model->LocalizationName = localization->Get(name + "_name");
    model->LocalizationComingSoon = localization->Get("coming_soon");
    model->LocalizationFree = localization->Get("free");
    std::string unlocked = localization->Get("unlocked_at_level");
    // Puts the opening level in place of the three characters "{0}", so level 4 gives "Unlocked at
    // level 4". The text has to contain the placeholder: otherwise find returns npos and replace
    // throws std::out_of_range.
    unlocked.replace(unlocked.find("{0}"), 3, std::to_string(model->LevelOpen));
    model->UnlockedAtLevel = unlocked;
    return model;
  }
  // Pixels whose colour channels differ by at most `spread` (grey) and that
  // are not the background, within a box around a screen point.
  int GreyPixels(int cx, int cy, int half, int spread) const {
    const auto& frame = renderer->Frame();
    int count = 0;
    for (int y = cy - half; y < cy + half; ++y)
      for (int x = cx - half; x < cx + half; ++x) {
        auto p = frame.Get(x, y);
        // The gap between the strongest and the weakest channel measures colour: (120, 118, 123)
        // has a gap of 5 and counts as grey at a spread of 6, while (200, 160, 40) has 160 and
        // does not. Requiring more than 90 leaves out dark pixels.
        int lo = std::min({p.r, p.g, p.b}), hi = std::max({p.r, p.g, p.b});
        if (hi - lo <= spread && hi > 90) ++count;
      }
    return count;
  }

  std::filesystem::path folder;
  // The initialiser needs the loop, which the base class has already built. The subscriptions are
  // held as a member so that tweens, such as the cards' fade-in, advance for the whole test.
  std::array<engine::Loop::Subscription, 2> tweens = engine::Tweens::AttachToLoop(loop);
  std::shared_ptr<game::LocalizationManager> localization;
  std::shared_ptr<game::SpriteManager> sprites;
  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(PresentMainSceneShot, TwoBoosterCardsAndTheVersionLabel) {
  // Set before the scene loads, so the version label finds a development build when it starts.
  engine::Device::SetDevelopmentBuild(true);
  game::GameConfig config;
  for (game::RemoteConfig part : game::ConfigRanges::Parts()) ASSERT_TRUE(config.LoadOffline(part));
  localization->Initialize(&config);
  // Steps frames until the fonts are ready, at most ten, so a bundle that does not load cannot
  // hang the test.
  for (int i = 0; i < 10 && !localization->TryToProcessFontBundles(); ++i) Frame();
  presenttest::BankStoreDouble store(config);

  ASSERT_NE(maintest::LoadMainSceneViews(), nullptr);
  auto* view = engine::GameObject::Find("/Controller")->GetComponent<game::GameView>();
  ASSERT_NE(view->HudsLayer(), nullptr);
  view->SwitchToViewState(game::GameViewType::Game);  // the loading screen gives way to the game
  game::BoostersView* open = Card(view->HudsLayer(), -170);
  game::BoostersView* locked = Card(view->HudsLayer(), 170);
  locked->Type = EntityType::EasyCombo;
  // The level decides the look: at level 5 Double Coins is open and shows its price, while at
  // level 2 Easy Combo is still locked, as it opens at 4.
  open->SetModel(Model(EntityType::DoubleCoins, 5, config, store));
  locked->SetModel(Model(EntityType::EasyCombo, 2, config, store));
  for (int i = 0; i < 30; ++i) Frame();  // fade-in and sprite loads

  // Paths are relative to the card, and the object and its Text have to exist, as the results are
  // used without a check.
  auto text = [](game::BoostersView* card, const std::string& path) {
    return card->GetTransform()->Find(path)->GetGameObject()->GetComponent<engine::Text>()->GetText();
  };
  EXPECT_EQ(text(open, "Name"), "Double Coins");
  EXPECT_EQ(text(open, "Unlocked/BtnBuy/Price"), "30");
  EXPECT_EQ(text(locked, "Name"), "Easy Combo");
  EXPECT_EQ(text(locked, "Locked/UnlockedAtLevel"), "Unlocked at level 4");
  auto* label = engine::GameObject::Find("/CanvasUI/ApplicationVersion/Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "v:" + engine::Device::AppVersion());

  const std::string shot = std::string(PD_TEST_DATA_DIR) + "/../main_scene_booster_cards.png";
  ASSERT_TRUE(renderer->SaveScreenshot(shot));
  // The locked card's icon is drawn in grey, the open card's in colour.
  EXPECT_GT(GreyPixels(640 + 170, 360 - 20, 50, 6), 2000);
  // Both boxes cover 100 x 100 = 10000 pixels, centred 20 above the middle of their card. The wide
  // gap between more than 2000 and fewer than 800 leaves room for small drawing differences, and
  // for grey details in the coloured icon.
  EXPECT_LT(GreyPixels(640 - 170, 360 - 20, 50, 6), 800);
}

}  // namespace
