#pragma once
// The input of LevelWinPopupView.
namespace game {

enum class LevelWinInput {
  ContinueInput = 0,
};

}  // namespace game
