// The play bot's level routine around the popups of a running sample level:
// a goal failed on time is continued with its booster, a lost customer ends
// the routine with its popup left open, and the win popup is left through
// Continue only after it has finished animating, with the dish routines
// dropped first. The bot's taps are recorded; the popup taps reach the real
// path input, the kitchen taps do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Restaurant/Bot/BotClock.h"
#include "Restaurant/Bot/BotLevelPlayer.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/FailedType.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupModel.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupView.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupView.h"
#include "Restaurant/Support/LevelEndPopupHarness.h"
#include "Restaurant/Support/RecordingBotInput.h"
#include "engine/Runtime/RoutineRunner.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/ComponentSearch.h"
#include "engine/UI/Canvas.h"

namespace game::test {
namespace {

const std::string kUseButton =
    "wait:" + BotLevelPlayer::UseButtonPath("LevelGoalFailed(Clone)");
const std::string kContinue = std::string("wait:") + BotLevelPlayer::kContinueButton;

class BotLevelPlayerPopupsTest : public LevelEndPopupHarness {
 protected:
  void SetUp() override {
    LevelEndPopupHarness::SetUp();
    clock.SetContext(context.get());
    bot.SetInputManagerSource([this] { return input.get(); });
    // The level runs already: the start popup's taps are only written down.
    bot.forward = false;
    bot.onTap = [this](const std::string& tap) {
      bot.forward = tap.rfind("wait:", 0) == 0 && tap.find("LevelStart(Clone)") == std::string::npos &&
                    forwardPopupTaps;
      if (tap == kContinue) {
        auto* win = engine::ComponentSearch::FindFirstActive<LevelWinPopupView>();
        continueAnimating = win != nullptr && win->IsAnimating();
        dishesAtContinue = player.ProcessedDishes().size();
      }
    };
  }
  void TearDown() override {
    runner.StopAll();
    LevelEndPopupHarness::TearDown();
  }
  // The shipped level at the index runs; the level routine takes over.
  void PlayFrom(int index) {
    StartAt(index);
    engine::Canvas::ForceUpdateCanvases();
    engine::Time::SetTimeScale(100);  // the bot's
    level = runner.Start(player.ProcessLevelWithMap(*context, index));
    ASSERT_TRUE(runner.IsRunning(level));
  }
  void BotFrames(int count = 1) {
    for (int i = 0; i < count && runner.IsRunning(level); ++i) {
      Frame();
      engine::Canvas::ForceUpdateCanvases();  // as a drawn frame would
      runner.Tick();
    }
  }
  int Taps(const std::string& tap) const { return static_cast<int>(std::count(bot.taps.begin(), bot.taps.end(), tap)); }

  BotClock clock;
  RecordingBotInput bot{clock};
  BotLevelPlayer player{clock, bot};
  engine::RoutineRunner runner;
  engine::RoutineHandle level;
  bool forwardPopupTaps = true;
  bool continueAnimating = true;
  size_t dishesAtContinue = 99;
};

TEST_F(BotLevelPlayerPopupsTest, TheRoutinePicksTheStartBoosterTapsPlayAndPlaysWithAHundredForcedTicksAFrame) {
  PlayFrom(0);
  EXPECT_EQ(bot.taps.at(0), std::string("wait:") + AIStrategy::kBurnProoferButton);
  EXPECT_EQ(bot.taps.at(1), std::string("wait:") + BotLevelPlayer::kPlayButton);
  const int64_t ticks = clock.ForcedTicks();
  BotFrames(3);
  EXPECT_EQ(clock.ForcedTicks() - ticks, 3 * BotLevelPlayer::kStepsPerFrame);
  EXPECT_TRUE(runner.IsRunning(level));
}

TEST_F(BotLevelPlayerPopupsTest, AGoalFailedOnTimeIsContinuedWithItsBoosterTappedOnce) {
  Own(EntityType::ThirtySeconds, 3);
  PlayFrom(0);
  windows->Open(WindowPopUp::ThirtySecondsPopup);
  const int owned = store->GetEntityCount(EntityType::ThirtySeconds);
  BotFrames(40);
  EXPECT_EQ(Taps(kUseButton), 1) << "never a second tap while the popup closes";
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::ThirtySecondsPopup));
  EXPECT_EQ(store->GetEntityCount(EntityType::ThirtySeconds), owned - 1);
  EXPECT_TRUE(runner.IsRunning(level)) << "the level goes on";
  EXPECT_FALSE(player.Outcome().lostToLoseCustomer);
}

TEST_F(BotLevelPlayerPopupsTest, ALostCustomerEndsTheRoutineAndLeavesItsPopupOpen) {
  const int index = 3;
  PlayFrom(index);
  windows->Open(WindowPopUp::ThreeCustomersPopup);
  // No sample level forbids losing a customer: the offer is told it is that kind.
  auto* failed = engine::ComponentSearch::FindFirstActive<LevelGoalFailedPopupView>();
  ASSERT_NE(failed, nullptr);
  failed->Model()->FailedType = FailedType::LoseCustomer;
  BotFrames(2);
  EXPECT_FALSE(runner.IsRunning(level));
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::ThreeCustomersPopup));
  EXPECT_EQ(Taps(kUseButton), 0);
  EXPECT_TRUE(player.Outcome().lostToLoseCustomer);
  EXPECT_FALSE(player.Outcome().won);
  EXPECT_EQ(player.Outcome().levelIndex, index);
  EXPECT_TRUE(player.ProcessedDishes().empty());
  EXPECT_GT(player.Outcome().forcedTicks, 0);
}

TEST_F(BotLevelPlayerPopupsTest, TheWinPopupIsLeftThroughContinueOnlyOnceItStoppedAnimatingAndTheDishesWentFirst) {
  PlayFrom(0);
  for (int i = 0; i < 600 && player.ProcessedDishes().empty(); ++i) BotFrames();
  ASSERT_FALSE(player.ProcessedDishes().empty()) << "customers wait for their dishes";
  forwardPopupTaps = false;  // the test leaves the level itself
  Hub()->SetPause(true);  // as the level's end opens it
  windows->Open(WindowPopUp::LevelWinPopUp,
                Arguments(std::vector<std::shared_ptr<Entity>>{std::make_shared<Entity>(EntityType::CoinsUSA, 40)}));
  auto* win = engine::ComponentSearch::FindFirstActive<LevelWinPopupView>();
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(win->IsAnimating());
  int frames = 0;
  while (Taps(kContinue) == 0 && frames < 600) {
    BotFrames();
    ++frames;
  }
  ASSERT_EQ(Taps(kContinue), 1);
  EXPECT_GT(frames, 1) << "the popup animated for a while";
  EXPECT_FALSE(continueAnimating);
  EXPECT_EQ(dishesAtContinue, 0u);
  EXPECT_TRUE(runner.IsRunning(level)) << "until the level scene has gone";
  EXPECT_GE(player.Outcome().mainGoalTarget, 1);
  EXPECT_GE(player.Outcome().mainGoalReached, 0);

  Leave();
  BotFrames(3);
  EXPECT_FALSE(runner.IsRunning(level));
  EXPECT_TRUE(player.Outcome().won);
  EXPECT_EQ(Taps(kContinue), 1);
}

}  // namespace
}  // namespace game::test
