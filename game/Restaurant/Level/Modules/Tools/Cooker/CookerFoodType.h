#pragma once
// The look of food in a cooking slot; also the index of a food view's sprites.
namespace game {

enum class CookerFoodType { None = -1, Raw = 0, Fried = 1, Burnt = 2 };

}  // namespace game
