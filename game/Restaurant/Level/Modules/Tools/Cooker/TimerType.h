#pragma once
// The look of a cooking slot's timer; also the index of the timer's sprites.
namespace game {

enum class TimerType { None = -1, Green = 0, Red = 1, BurnProof = 2 };

}  // namespace game
