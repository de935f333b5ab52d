#pragma once
// The inputs of the kitchen shop window: a slot's upgrade button (argument: a
// ShopUpgradeRequest) and the bank buttons.
namespace game {

enum class ShopInput {
  UpgradeClicked = 0,
  BankClicked = 1,
};

}  // namespace game
