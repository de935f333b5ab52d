// Headless pictures of the booster presentation in English and German: the
// booster bag, the timed boosters' show-up with the icons flying to their
// seats, and the double coins offer; saved as shots/<name>.<language>.png in
// the test build folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/BoosterManager/BuyType.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DoubleCoinsMediator.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupMediator.h"
#include "Restaurant/Support/BoosterPresentationHarness.h"
#include "engine/Core/Files.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/Transform.h"

namespace game::test {
namespace {

class BoosterPresentationScreenshotTest : public BoosterPresentationHarness {
 protected:
  void SetUp() override {
    BoosterPresentationHarness::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
    engine::Files::CreateDirectories(Folder());
  }
  void TearDown() override {
    BoosterPresentationHarness::TearDown();
    renderer.reset();
  }
  static std::string Folder() { return std::string(PD_TEST_DATA_DIR) + "/../shots"; }
  void Shot(const std::string& name, int language) {
    EXPECT_TRUE(renderer->SaveScreenshot(Folder() + "/" + name + "." + (language == 0 ? "en" : "de") + ".png"));
  }
  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(BoosterPresentationScreenshotTest, TheBagTheShowUpTheIconsInFlightAndTheOffer) {
  auto* localization = context->Get<LocalizationManager>();
  for (int language = 0; language < 2; ++language) {
    localization->SetLocalization(language, false);
    ASSERT_NE(Play(LevelAt(7, BoosterType::BurnProofer | BoosterType::InstantCook | BoosterType::TemporaryEasyCombo)),
              nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    for (int i = 0; i < 600 && windows->IsOpen(WindowPopUp::LevelStartBarPopup); ++i) Frame();
    Seconds(0.4);
    Shot("TemporaryBoosterShowUp", language);
    for (int i = 0; i < 600 && windows->IsAnyPopupOpen(); ++i) Frame();
    Seconds(0.3);
    Shot("BoosterIconsInFlight", language);
    Seconds(0.7);  // the timed icon is half way along its 2 s flight
    Shot("BoosterIconsMidFlight", language);
    Seconds(1.3);
    Shot("BoosterIconsSeated", language);

    context->Get<UserManager>()->SetLevelIndex(12);  // level 5: some boosters still locked
    windows->Open(WindowPopUp::BoosterPackPopup, BuyType::InLobby);
    Seconds(1.5);
    Shot("BoosterPackPopup", language);
    windows->CloseAll();
    Seconds(1);

    auto offer = std::make_shared<DoubleCoinsMediator>();
    context->Get<Injector>()->Inject(offer.get());
    offer->Mediate(context->Get<PrefabManager>()->Get("Popups/LevelWin/DoubleCoinsView", true, PrefabPriority::Normal),
                   gameView->WindowsLayer());
    offer->InternalShow();
    offer->AnimateButton();
    Seconds(1);
    Shot("DoubleCoinsView", language);
    offer->InternalHide();
    offer->Unmediate();
    Leave();
    Frame(2);
  }
}

// The pause popup while the win streak's first two steps are reached (timed
// burn proofer and easy combo of 30 s), then the win popup of that level with
// coins 101 and combo 37, its offer popped in with the title and watched once.
TEST_F(BoosterPresentationScreenshotTest, ThePausePopupsTimedBoostersAndTheWinPopupWithItsDoubleCoinsOffer) {
  auto* localization = context->Get<LocalizationManager>();
  ads->available = {"double_coins"};
  context->Get<UserManager>()->SetLevelIndex(3);
  liveOps->running = {LiveOpsModel{LiveOpsType::GardenParty, 4, "GardenParty"}};
  for (int language = 0; language < 2; ++language) {
    localization->SetLocalization(language, false);
    ASSERT_NE(Play(LevelAt(3)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    for (int i = 0; i < 600 && windows->IsAnyPopupOpen(); ++i) Frame();
    windows->Open(WindowPopUp::LevelPausePopUp);
    Seconds(1);
    Shot("LevelPauseWinStreak", language);
    windows->CloseAll();
    Seconds(0.5);
    OpenWinWithCoins(101, 37);
    Seconds(7.5);
    Shot("LevelWinDoubleCoins", language);
    auto* win = dynamic_cast<LevelWinPopupMediator<LevelWinPopupView>*>(
        windows->GetMediatorByWindowType(WindowPopUp::LevelWinPopUp));
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->DoubleCoins(), nullptr);
    win->DoubleCoins()->View()->ClaimButton()->OnClick().Invoke();
    ads->Watch(config.LevelWinDoubleCoinsInfo().Name);
    Seconds(0.4);
    Shot("LevelWinDoubleCoinsWatched", language);
    windows->CloseAll();
    Leave();
    Frame(2);
  }
}

}  // namespace
}  // namespace game::test
