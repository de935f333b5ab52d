// The final failed popup over a running sample level: the goal count's
// colour, the coins kept, the hard-level label, Retry by the lives, the close
// button that asks for the lobby without closing, and the second-chance ad
// that continues the level with its coins starting afresh.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupMediator.h"
#include "Restaurant/Support/LevelEndPopupHarness.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

// The button is looked up by this scene path, so renaming an object along it breaks the close
// test.
constexpr const char* kCloseButton = "LevelFailed(Clone)/PopupAnimator/Content/Close_button";

class LevelFailedPopupTest : public LevelEndPopupHarness {
 protected:
  // Steps half a second after opening before handing out the view. Returns null if the window type
  // has no mediator of this class, so callers assert on the result.
  LevelFailedPopupView* Open() {
    windows->Open(WindowPopUp::LevelFailedPopup);
    Seconds(0.5);
    auto* popup = dynamic_cast<LevelFailedPopupMediator*>(
        windows->GetMediatorByWindowType(WindowPopUp::LevelFailedPopup));
    return popup != nullptr ? popup->View() : nullptr;
  }
};

struct GoalCountRow {
  int aboveTarget;  // collected minus the target
  GameEndReason reason;
  std::string colour;
  // Which of the two marks the secondary goal gets; false only for the row that ended by failing
  // that goal.
  bool secondaryDone;
};

class GoalCountTest : public LevelFailedPopupTest, public ::testing::WithParamInterface<GoalCountRow> {};

// Reaching the target exactly still counts as red: with a target of 13, the rows give 10 in red,
// 14 in green and 13 in red.
TEST_P(GoalCountTest, TheGoalCountIsGreenOnlyAboveItsTargetAndTheSecondaryGoalIsMarkedByTheEnd) {
  StartAt(7);  // 3-2: 13 dishes, don't burn
  const int target = Hub()->Model().Info.MainGoalValue;
  // The expected text below has 13 written out, so a change of the sample level should fail here
  // first.
  ASSERT_EQ(target, 13);
  // A fresh level has collected nothing, so the amount added is the total shown. Count and end
  // reason are set before Open so that the popup is built from them.
  Hub()->Model().AddMainGoalValue(target + GetParam().aboveTarget);
  Hub()->Model().EndReason = GetParam().reason;
  LevelFailedPopupView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(
      view->GoalCountText()->GetText(),
      "<color=" + GetParam().colour + ">" + std::to_string(target + GetParam().aboveTarget) + "</color>/13");
  EXPECT_TRUE(Shown(view->SecondaryGoalParent()));
  // Exactly one of the two marks may show.
  EXPECT_EQ(Shown(view->CompleteSecondary()), GetParam().secondaryDone);
  EXPECT_EQ(Shown(view->FailedSecondary()), !GetParam().secondaryDone);
}

INSTANTIATE_TEST_SUITE_P(Counts, GoalCountTest,
                         ::testing::Values(GoalCountRow{-3, GameEndReason::FailMainGoal, "red", true},
                                           GoalCountRow{1, GameEndReason::FailSecondGoal, "green", false},
                                           GoalCountRow{0, GameEndReason::FailMainGoal, "red", true}));

TEST_F(LevelFailedPopupTest, TheRewardsAreTheLevelsCoinsAndComboCoinsAndANormalLevelHasNoHardLabel) {
  // Level indexes count from zero in groups of three: 7 / 3 = 2 remainder 1, which is shown as "3
  // - 2".
  StartAt(7);
  Hub()->Model().AddCoins(40);
  Hub()->Model().AddComboCoins(15);
  LevelFailedPopupView* view = Open();
  ASSERT_NE(view, nullptr);
  // 40 coins and 15 combo coins are shown as one sum.
  EXPECT_EQ(view->RewardsCountText()->GetText(), "55");
  EXPECT_EQ(view->LevelText()->GetText(), "Level :  3 - 2");
  EXPECT_FALSE(Shown(view->HardLevelHolder()));
}

TEST_F(LevelFailedPopupTest, AHardLevelShowsItsLabel) {
  StartAt(11);  // 4-3, hard
  LevelFailedPopupView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Shown(view->HardLevelHolder()));
  EXPECT_EQ(view->HardLevelText()->GetText(), "Hard");
}

// The button's visibility is checked in two showings. The popup is closed and opened again after
// the life is added, so the second one is built with a life to spend.
TEST_F(LevelFailedPopupTest, RetryNeedsALifeAndThenClosesThePopupAndAsksForTheRestart) {
  StartAt(7);
  while (!lives->IsLivesEmpty()) ASSERT_TRUE(lives->Spend());
  LevelFailedPopupView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Shown(view->RetryButton()));
  windows->CloseAll();
  Frame(2);

  lives->Add();
  view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Shown(view->RetryButton()));
  view->RetryButton()->OnClick().Invoke();
  EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::LevelFailedPopup));
  // The whole list is compared, so a second decision would fail as well.
  EXPECT_EQ(events->Starting("GAME_END_DECISION"), std::vector<std::string>{"GAME_END_DECISION ShowRestart"});
}

TEST_F(LevelFailedPopupTest, TheCloseButtonAsksForTheLobbyOnceAndDoesNotCloseThePopupItself) {
  // A level hub without the level state, which would leave at the answer.
  StartLevel(config.GetLevel(7), false);
  // The level was started with StartLevel instead of StartAt, so the recorder is made here, on the
  // new hub.
  events = std::make_unique<HubRecorder>(hub);
  ASSERT_NE(Open(), nullptr);
  engine::GameObject* close = engine::GameObject::Find(kCloseButton);
  ASSERT_NE(close, nullptr);
  close->GetComponent<engine::Button>()->OnClick().Invoke();
  // A full second gives the popup time to close if the button had asked it to; it must still be
  // open afterwards.
  Seconds(1);
  EXPECT_EQ(events->Starting("GAME_END_DECISION"),
            std::vector<std::string>{"GAME_END_DECISION GoToLobbyFailed"});
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelFailedPopup));
  // The button left the popup open, so the test closes it.
  windows->CloseAll();
}

TEST_F(LevelFailedPopupTest, ASecondChanceAdContinuesTheLevelWithItsCoinsStartingAgain) {
  StartAt(7);
  Hub()->Model().AddCoins(40);
  Hub()->Model().AddComboCoins(15);
  ASSERT_NE(Open(), nullptr);
  // A report for another placement must leave the popup as it is.
  ads->Watch("10_seconds_ad");
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelFailedPopup));
  ads->Watch("second_chance_ad");
  EXPECT_EQ(ads->caps, std::vector<std::string>{"second_chance_ad"});
  std::vector<std::string> answers;
  // rfind with position 0 matches only at the start of the line. Both kinds are kept in one list
  // because their order matters: the level continues first, then the booster is selected.
  for (const auto& line : events->Events())
    if (line.rfind("GAME_END_DECISION", 0) == 0 || line.rfind("BOOSTER_SELECTED", 0) == 0)
      answers.push_back(line);
  EXPECT_EQ(answers,
            (std::vector<std::string>{"GAME_END_DECISION Continue", "BOOSTER_SELECTED SecondChance"}));
  EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::LevelFailedPopup));
  // Continuing starts the earnings again from zero; the 40 and 15 from before are gone.
  EXPECT_EQ(Hub()->Model().Coins(), 0);
  EXPECT_EQ(Hub()->Model().ComboCoins(), 0);
}

}  // namespace
}  // namespace game::test
