#pragma once
// The input of AreYouSurePopupView.
namespace game {

enum class AreYouSurePopupInput {
  Yes = 0,
};

}  // namespace game
