#pragma once
// The input of AdsNoInventoryPopupView.
namespace game {

enum class AdsNoInventoryInput {
  TryAgainInput = 0,
};

}  // namespace game
