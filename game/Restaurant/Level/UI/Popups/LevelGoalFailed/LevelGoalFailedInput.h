#pragma once
// The buttons of LevelGoalFailedPopupView.
namespace game {

enum class LevelGoalFailedInput {
  BuyInput = 0,
  ApplyInput = 1,
  GemsInput = 2,
  WatchADSInput = 3,
};

}  // namespace game
