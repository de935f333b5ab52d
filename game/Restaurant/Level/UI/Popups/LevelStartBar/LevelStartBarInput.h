#pragma once
// The start bar takes no input of its own.
namespace game {

enum class LevelStartBarInput {
  None = 0,
};

}  // namespace game
