#pragma once
// The button of the chest popup.
namespace game {

enum class UnlockChestOnMapInput {
  FindInput = 0,
};

}  // namespace game
