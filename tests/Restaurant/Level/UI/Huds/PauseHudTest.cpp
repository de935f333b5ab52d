/*
 * Checks what pauses a running level: the pause button, the app going to the background and other
 * windows that open. Tests that need a pause popup put a mediator behind LevelPausePopUp before
 * the level starts, then act through the button, the application event or the window manager and
 * compare the open windows with Hub()->IsPaused(). Two rules meet here: the HUD opens the pause
 * popup, and an open window keeps the level paused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/WindowManager/PendingWindowMediator.h"
#include "Main/UI/Popups/Exit/ExitPopupMediator.h"
#include "Restaurant/Level/UI/Huds/Pause/PauseHudMediator.h"
#include "Restaurant/Support/LevelStateHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Device/Vibration.h"
#include "engine/UI/Button.h"

namespace game::test {
namespace {

class PauseHudTest : public LevelStateHarness {
 protected:
  void SetUp() override {
    LevelStateHarness::SetUp();
    // The vibration counts are static and outlive a test, so taps from an earlier one would spoil
    // the expected 1 and 2.
    engine::Vibration::Reset();
  }
  // The pause popup of these tests: any real popup stands in for it.
  void WithPausePopup() { windows->ReplaceMediator(WindowPopUp::LevelPausePopUp, std::make_shared<ExitPopupMediator>()); }
  void RunUntilStarted() {
    ASSERT_NE(Play(FirstLevel()), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    Seconds(4.5);
    // Nothing open and nothing paused: a pause seen later then comes from the test's own step.
    ASSERT_FALSE(windows->IsAnyPopupOpen());
    ASSERT_FALSE(Hub()->IsPaused());
  }
  PauseHudView* View() const {
    for (const auto& hud : huds->AdditionalHuds())
      if (auto* pause = dynamic_cast<PauseHudMediator*>(hud.get())) return pause->View();
    return nullptr;
  }
  void ClickPause() {
    ASSERT_NE(View(), nullptr);
    ASSERT_NE(View()->PauseButton(), nullptr);
    // Invokes the click directly, without a pointer, so a second tap gets through even under an
    // open popup.
    View()->PauseButton()->OnClick().Invoke();
  }
  ApplicationEvents& App() { return *context->Get<ApplicationEvents>(); }
};

TEST_F(PauseHudTest, TheAppGoingToTheBackgroundOpensThePausePopupOnlyWhileTheLevelRuns) {
  WithPausePopup();
  RunUntilStarted();
  App().APPLICATION_PAUSED.Invoke(false);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::LevelPausePopUp));
  App().APPLICATION_PAUSED.Invoke(true);
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelPausePopUp));
  EXPECT_TRUE(Hub()->IsPaused());
  windows->Close(WindowPopUp::LevelPausePopUp);
  Seconds(1);
  ASSERT_FALSE(Hub()->IsPaused());

  // Paused by another window: the background opens nothing.
  windows->Open(WindowPopUp::OfflineModePopup);
  App().APPLICATION_PAUSED.Invoke(true);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::LevelPausePopUp));
}

TEST_F(PauseHudTest, ThePauseButtonOpensThePausePopupOnceAndVibratesOnEveryTap) {
  WithPausePopup();
  RunUntilStarted();
  ClickPause();
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelPausePopUp));
  EXPECT_TRUE(Hub()->IsPaused());
  EXPECT_EQ(engine::Vibration::Count(engine::VibrationPattern::Pop), 1);
  const int opened = windows->CountOpened();
  ClickPause();
  EXPECT_EQ(windows->CountOpened(), opened);
  EXPECT_EQ(engine::Vibration::Count(engine::VibrationPattern::Pop), 2);
}

TEST_F(PauseHudTest, WithoutThePausePopupTheButtonAndTheBackgroundOnlyWarnAndTheLevelRunsOn) {
  windows->ReplaceMediator(WindowPopUp::LevelPausePopUp, std::make_shared<PendingWindowMediator>("LevelPausePopupView"));
  RunUntilStarted();
  // The log may already hold such lines, so the growth is what counts: one from the button and one
  // from the background, hence + 2.
  const int before = CountLogged("Open LevelPausePopUp");
  ClickPause();
  App().APPLICATION_PAUSED.Invoke(true);
  EXPECT_EQ(CountLogged("Open LevelPausePopUp"), before + 2);
  EXPECT_FALSE(windows->IsAnyPopupOpen());
  EXPECT_FALSE(Hub()->IsPaused());
}

TEST_F(PauseHudTest, TheLevelStaysPausedWhileAnyWindowIsOpenEvenWhenTheFirstClosesFirst) {
  RunUntilStarted();
  windows->Open(WindowPopUp::ExitPopup);
  EXPECT_TRUE(Hub()->IsPaused());
  windows->Open(WindowPopUp::OfflineModePopup);
  windows->Close(WindowPopUp::ExitPopup);
  // Gives the first window time to close; checked at once, the pause might still be its doing.
  Seconds(1);
  EXPECT_TRUE(Hub()->IsPaused()) << "the second window is still open";
  windows->Close(WindowPopUp::OfflineModePopup);
  Seconds(1);
  EXPECT_FALSE(Hub()->IsPaused());
}

TEST_F(PauseHudTest, HidingTheHudStopsThePauseRuleAndTheBackgroundOpen) {
  WithPausePopup();
  RunUntilStarted();
  huds->HideAdditional<PauseHudMediator>();
  App().APPLICATION_PAUSED.Invoke(true);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::LevelPausePopUp));
  // With the HUD hidden an open window no longer pauses the level, so the pause rule lives and
  // ends with it.
  windows->Open(WindowPopUp::OfflineModePopup);
  EXPECT_FALSE(Hub()->IsPaused());
}

}  // namespace
}  // namespace game::test
