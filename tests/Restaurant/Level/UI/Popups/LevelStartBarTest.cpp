/*
 * Runs a level up to its loaded state and checks the bar shown over it before play begins. The
 * fixture opens the level, sets fixed end points for the goal icons and compares each recorded
 * flight with the curve it should follow. The tests step simulated time, so what they check
 * depends on the seconds run since loading ended. They cover the timed end, an early close, the
 * unfolding scale and another window opening on top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Main/UI/GameView.h"
#include "Main/UI/Path/PathView.h"
#include "Main/UI/Popups/Exit/ExitPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupMediator.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

class LevelStartBarTest : public LevelPopupHarness {
 protected:
  // Null when the window's mediator has another type or the bar has no view, so the tests assert
  // the result before using it.
  LevelStartBarPopupView* Bar() const {
    auto* mediator =
        dynamic_cast<LevelStartBarPopupMediator*>(windows->GetMediatorByWindowType(WindowPopUp::LevelStartBarPopup));
    return mediator != nullptr ? mediator->View() : nullptr;
  }
  // Opens the level and waits for its loading: the bar has just opened.
  void Load(int levelIndex) {
    ASSERT_NE(Play(LevelAt(levelIndex)), nullptr);
    // The three end points differ in x, so an icon sent to the wrong goal fails the end check in
    // ExpectAlong.
    effects->MainGoalPosition = engine::Vector3(-5, 3, 0);
    effects->DurationPosition = engine::Vector3(-4, 3, 0);
    effects->SecondaryGoalPosition = engine::Vector3(-3, 3, 0);
    ASSERT_TRUE(RunUntilLoaded());
    ASSERT_TRUE(windows->IsOpen(WindowPopUp::LevelStartBarPopup));
  }
  // The flight went along that start curve, bent to end at `end`.
  void ExpectAlong(const GoalFlyAction& flight, GoalType goal, int path, const engine::Vector3& end) {
    // The path index picks a curve from the game view's list. The flight must hold exactly that
    // curve's points, and its last point must lie within 0.001 of the goal in x and y. The two
    // asserts come first because indexing the list and calling back() need existing elements.
    EXPECT_EQ(flight.FlyingGoal(), goal);
    const std::vector<PathView*> paths = gameView->StartLevelPathViews();
    ASSERT_LT(path, static_cast<int>(paths.size()));
    ASSERT_FALSE(flight.Path().empty());
    EXPECT_EQ(flight.Path(), paths[static_cast<size_t>(path)]->Positions()) << "path " << path;
    EXPECT_NEAR(flight.Path().back().x, end.x, 1e-3);
    EXPECT_NEAR(flight.Path().back().y, end.y, 1e-3);
  }
};

TEST_F(LevelStartBarTest, WithoutASecondaryGoalTheBarStartsTheLevelAtThreePointFourAndFliesTwoIcons) {
  Load(3);  // 2-1: 8 customers, 200 coins
  // Created after Load because it needs the hub of the running level.
  HubRecorder events(Hub());
  LevelStartBarPopupView* bar = Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->MainGoalText()->GetText(), "Earn <color=#087300>200");
  EXPECT_EQ(bar->DurationGoalText()->GetText(), "Customers 8");
  EXPECT_FALSE(bar->SecondaryGoalHolder()->ActiveSelf());

  // Brackets the moment the level starts: nothing at 3.3 seconds, then one event and both flights
  // by 3.3 + 0.15 = 3.45.
  Seconds(3.3);
  EXPECT_EQ(events.Count("START_BAR_ENDED"), 0);
  EXPECT_TRUE(flights.empty());
  Seconds(0.15);
  EXPECT_EQ(events.Count("START_BAR_ENDED"), 1);
  ASSERT_EQ(flights.size(), 2u);
  ExpectAlong(*flights[0], GoalType::MainGoalType, 0, effects->MainGoalPosition);
  ExpectAlong(*flights[1], GoalType::DurationObjective, 1, effects->DurationPosition);

  Seconds(1.5);  // the bar folds
  EXPECT_FALSE(windows->IsAnyPopupOpen());
  EXPECT_FALSE(Hub()->IsPaused());
  // Running well past the end shows that the event and the flights do not repeat.
  Seconds(4);
  EXPECT_EQ(events.Count("START_BAR_ENDED"), 1);
  EXPECT_EQ(flights.size(), 2u);
}

TEST_F(LevelStartBarTest, WithASecondaryGoalTheThreeIconsFlyAlongTheirOwnCurves) {
  Load(7);  // 3-2: don't burn
  LevelStartBarPopupView* bar = Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->SecondaryGoalHolder()->ActiveSelf());
  EXPECT_EQ(bar->SecondaryGoalText()->GetText(), "Don't burn food");
  Seconds(3.5);
  ASSERT_EQ(flights.size(), 3u);
  // With a secondary goal the icons use curves 3, 4 and 2, while two icons alone use 0 and 1. The
  // flights still start in the order main, duration, secondary.
  ExpectAlong(*flights[0], GoalType::MainGoalType, 3, effects->MainGoalPosition);
  ExpectAlong(*flights[1], GoalType::DurationObjective, 4, effects->DurationPosition);
  ExpectAlong(*flights[2], GoalType::SecondaryGoal, 2, effects->SecondaryGoalPosition);
}

TEST_F(LevelStartBarTest, ClosingEveryWindowEarlyStartsTheLevelAndFliesTheIconsOnce) {
  Load(3);
  HubRecorder events(Hub());
  // One second is well before the bar's own end at about 3.4, so the event checked next comes from
  // CloseAll. The four seconds afterwards pass that moment and prove that the bar's timer does not
  // fire a second start.
  Seconds(1);
  windows->CloseAll();
  EXPECT_EQ(events.Count("START_BAR_ENDED"), 1);
  EXPECT_EQ(flights.size(), 2u);
  Seconds(4);
  EXPECT_EQ(events.Count("START_BAR_ENDED"), 1);
  EXPECT_EQ(flights.size(), 2u);
  EXPECT_FALSE(Hub()->IsPaused());
}

TEST_F(LevelStartBarTest, TheBarUnfoldsAlongItsHeightOnlyAndNeverFades) {
  Load(3);
  LevelStartBarPopupView* bar = Bar();
  ASSERT_NE(bar, nullptr);
  engine::Transform* transform = bar->GetTransform();
  auto* group = bar->GetGameObject()->GetComponent<engine::CanvasGroup>();
  // The peak is kept over 90 frames because the height passes 1 and then settles back, so the
  // final scale alone would not show the overshoot.
  float highest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Frame();
    EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.0f);
    if (group != nullptr) {
      EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    }
    EXPECT_FALSE(bar->IsAnimating());
    highest = std::max(highest, transform->LocalScale().y);
  }
  EXPECT_GT(highest, 1.0f);  // the back overshoot
  EXPECT_FLOAT_EQ(transform->LocalScale().y, 1.0f);
}

TEST_F(LevelStartBarTest, AnotherWindowOpeningRestartsTheGoalPanel) {
  // Puts an exit popup mediator behind the pause window, so that the test can open a second window
  // over the bar.
  windows->ReplaceMediator(WindowPopUp::LevelPausePopUp, std::make_shared<ExitPopupMediator>());
  Load(3);
  LevelStartBarPopupView* bar = Bar();
  ASSERT_NE(bar, nullptr);
  Seconds(1.5);
  ASSERT_FLOAT_EQ(bar->GoalPanel()->Alpha(), 1.0f);
  // The panel is fully visible by now, so the drop to alpha 0 within the Open call, with no frame
  // run, shows a restart. After 0.8 seconds it is visible again.
  windows->Open(WindowPopUp::LevelPausePopUp);
  EXPECT_FLOAT_EQ(bar->GoalPanel()->Alpha(), 0.0f);
  Seconds(0.8);
  EXPECT_FLOAT_EQ(bar->GoalPanel()->Alpha(), 1.0f);
}

}  // namespace
}  // namespace game::test
