#pragma once
// The input of LevelWinPopupView.
namespace game {

enum class LevelWinInput {
  None = 0,
  Win = 1,
};

}  // namespace game
