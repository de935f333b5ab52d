#pragma once
// The input of the new-restaurant popup: its Play button.
namespace game {

enum class NewRestaurantOpenedInput {
  Play = 0,
};

}  // namespace game
