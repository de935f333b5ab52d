#pragma once
// The show-up popup takes no input of its own.
namespace game {

enum class TemporaryBoosterShowUpInput {
  None = 0,
};

}  // namespace game
