#pragma once
// The buttons of the exit popup.
namespace game {

enum class ExitInput {
  YesInput = 0,
  NoInput = 1,
};

}  // namespace game
