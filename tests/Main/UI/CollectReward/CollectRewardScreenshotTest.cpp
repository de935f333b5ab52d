// Headless pictures of the reward popups over the dimmed "Main" scene, in
// English and German with the shipped texts: the gift popup's closed box, and
// the rewards popup with its items popped in (build/<dir>/collect_reward_*.png).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CollectRewardFixture.h"
#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Support/FramePixels.h"
#include "Main/UI/TextOverride.h"
#include "engine/Render/RenderSystem.h"

namespace collecttest {
namespace {

// Reuses the popup scene of the base fixture and swaps its small test dictionary for the shipped
// texts, with a renderer added on top. The tests open a popup, run frames, then save and measure
// what was drawn.
class CollectRewardShot : public CollectRewardScene {
 protected:
  void SetUp() override {
    CollectRewardScene::SetUp();
    // The configuration parts are loaded before the localization is initialized from them. A part
    // that fails to load ends the set-up here.
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) ASSERT_TRUE(config.LoadOffline(part));
    localization->Initialize(&config);
    // The set-up's small English dictionary stays until another language
    // has been chosen: choose German, then the shipped English.
    localization->SetLocalization(1, false);
    localization->SetLocalization(0, false);
    // Gives the font bundles up to ten frames to be processed and leaves the loop as soon as they
    // are. Running out of frames is not an error here.
    for (int i = 0; i < 10 && !localization->TryToProcessFontBundles(); ++i) Frame();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  void TearDown() override {
    // The renderer is attached to the loop, so it goes before the base fixture takes its scene
    // down.
    renderer.reset();
    CollectRewardScene::TearDown();
  }
  bool Save(const std::string& name) const {
    return renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../collect_reward_" + name + ".png");
  }
  // Counts the drawn pixels of the current frame inside a rectangle given by its edges in screen
  // pixels, not by a width and height.
  int Drawn(int left, int top, int right, int bottom) const {
    return pdtest::CountDrawn(renderer->Frame(), left, top, right, bottom);
  }

  game::GameConfig config;
  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(CollectRewardShot, TheClosedGiftAndTheRewardsInEnglishAndGerman) {
  struct Language {
    int number;
    const char* suffix;
    const char* congratulations;
    const char* tap;
  };
  const Language languages[] = {
      {0, "en", "Congratulations!", "Tap to continue"},
      {1, "de", "Glückwunsch!", "Tippe, um fortzufahren"},
  };
  for (const Language& language : languages) {
    SCOPED_TRACE(language.suffix);
    localization->SetLocalization(language.number, false);

    Open(game::WindowPopUp::GiftCollectPopup, Make({{EntityType::Gems, 20}, {EntityType::CoinsUSA, 300}}));
    Frame(60);
    auto* gift = View(game::WindowPopUp::GiftCollectPopup);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->TitleTexts().back()->GetText(), language.congratulations);
    EXPECT_EQ(gift->TapToContinueText()->GetText(), language.tap);
    ASSERT_TRUE(Save(std::string("gift_") + language.suffix));
    // The rectangle is 160 by 140, about 22,400 pixels, so a little under a fifth of it has to be
    // drawn.
    EXPECT_GT(Drawn(560, 420, 720, 560), 4000) << "the box stands in the middle";
    windows->CloseAll();
    // Gives the closed popup time to leave before the next one opens, so that neither picture
    // shows both.
    Frame(40);

    Open(game::WindowPopUp::RewardsCollectPopup, Make({{EntityType::Gems, 150},
                                                       {EntityType::BurnProofer, 2},
                                                       {EntityType::UnlimitedLives, 60},
                                                       {EntityType::Kylie, 1}}));
    Frame(150);  // the items and the confetti
    auto* rewards = View(game::WindowPopUp::RewardsCollectPopup);
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(Shown(rewards->Box()));
    // Four rewards were handed in, and the popup is expected to show one confetti for each of
    // them.
    EXPECT_EQ(ConfettiShown(*rewards), 4);
    ASSERT_TRUE(Save(std::string("rewards_") + language.suffix));
    // Here the strip is 520 by 160, about 83,200 pixels, and just under a tenth must be drawn,
    // since gaps remain between the items.
    EXPECT_GT(Drawn(380, 200, 900, 360), 8000) << "the items stand in a row";
    windows->CloseAll();
    Frame(40);
  }
}

}  // namespace
}  // namespace collecttest
