// The play bot wins the first fast-food level of the sample on its own: from
// the level's real start popup over the Main scene, through the real path
// input (UI presses through the input module, kitchen taps through the touch
// input), to the win popup's Continue and the level scene's end, at the bot's
// engine time scale of 100.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Restaurant/Bot/BotClock.h"
#include "Restaurant/Bot/BotLevelPlayer.h"
#include "Restaurant/Bot/BotPathInput.h"
#include "Restaurant/Managers/ToolModuleLinks.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "engine/Runtime/RoutineRunner.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"

namespace game::test {
namespace {

class BotLevelPlayerEndToEndTest : public LevelPopupHarness {
 protected:
  void SetUp() override {
    LevelPopupHarness::SetUp();
    ToolModuleLinks::Fill(config);
    clock.SetContext(context.get());
    bot.SetInputManagerSource([this] { return input.get(); });
  }
  void TearDown() override {
    runner.StopAll();
    LevelPopupHarness::TearDown();
  }
  // One frame of the game with the bot's routine after it. The harness draws
  // nothing, so the canvases are laid out here as a drawn frame would.
  void BotFrame() {
    Frame();
    engine::Canvas::ForceUpdateCanvases();
    runner.Tick();
  }

  BotClock clock;
  BotPathInput bot{clock};
  BotLevelPlayer player{clock, bot};
  engine::RoutineRunner runner;
};

TEST_F(BotLevelPlayerEndToEndTest, TheFirstFastFoodLevelIsPlayedFromItsStartPopupToTheWin) {
  ASSERT_EQ(config.GetLevel(0).Type, RestaurantType::FastFood);
  context->Get<UserManager>()->SetLevelIndex(0);
  windows->Open(WindowPopUp::LevelStartPopup, Arguments(0, 0));
  Frame(2);
  engine::Canvas::ForceUpdateCanvases();
  engine::Time::SetTimeScale(100);

  engine::RoutineHandle level = runner.Start(player.ProcessLevelWithMap(*context, 0));
  int frames = 0;
  for (; frames < 5000 && runner.IsRunning(level); ++frames) BotFrame();
  ASSERT_FALSE(runner.IsRunning(level)) << "still playing after " << frames << " frames";
  EXPECT_FALSE(clock.Failed()) << clock.Failure();

  const BotLevelOutcome& outcome = player.Outcome();
  EXPECT_TRUE(outcome.won);
  EXPECT_FALSE(outcome.lostToLoseCustomer);
  EXPECT_EQ(outcome.levelIndex, 0);
  EXPECT_EQ(outcome.restaurant, RestaurantType::FastFood);
  EXPECT_GT(outcome.mainGoalTarget, 0);
  EXPECT_GE(outcome.mainGoalReached, outcome.mainGoalTarget);
  EXPECT_GT(outcome.coinsWon, 0);
  EXPECT_GT(outcome.loopFrames, 0);
  EXPECT_GT(outcome.frames, outcome.loopFrames);
  EXPECT_EQ(outcome.forcedTicks, clock.ForcedTicks());
  EXPECT_NEAR(outcome.levelClockSeconds, clock.LevelClockSeconds(), 1e-6);
  EXPECT_EQ(engine::GameObject::Find(BotLevelPlayer::kLevelRoot), nullptr);
  EXPECT_TRUE(player.ProcessedDishes().empty());
}

}  // namespace
}  // namespace game::test
