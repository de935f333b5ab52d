#pragma once
// The value rows of the shop upgrade popup, in their order.
namespace game {

enum class ShopParameters {
  Price = 0,
  Amount = 1,
  Time = 2,
};

}  // namespace game
