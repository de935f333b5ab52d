#pragma once
// The input of LevelGoalFailedPopupView.
namespace game {

enum class LevelGoalFailedInput {
  None = 0,
  Continue = 1,
};

}  // namespace game
