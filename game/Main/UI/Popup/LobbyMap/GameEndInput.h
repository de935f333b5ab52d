#pragma once
// The button of the game-end popup.
namespace game {

enum class GameEndInput {
  Continue = 0,
};

}  // namespace game
