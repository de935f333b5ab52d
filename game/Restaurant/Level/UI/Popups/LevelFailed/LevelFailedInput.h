#pragma once
// The input of LevelFailedPopupView.
namespace game {

enum class LevelFailedInput {
  None = 0,
  Retry = 1,
};

}  // namespace game
