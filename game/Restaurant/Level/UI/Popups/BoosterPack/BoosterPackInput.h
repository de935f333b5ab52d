#pragma once
// The booster bag takes no input of its own: its continue button closes it.
namespace game {

enum class BoosterPackInput {
  None = 0,
};

}  // namespace game
