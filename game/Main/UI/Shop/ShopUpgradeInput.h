#pragma once
// The input of the shop upgrade popup: its buy button.
namespace game {

enum class ShopUpgradeInput {
  BuyClicked = 0,
};

}  // namespace game
