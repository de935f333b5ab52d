#pragma once
// The inputs of the reward popups' view: the collect button (the closed box).
// GetRewardsInput is kept for the popups that collect with a second button;
// this view never raises it.
#include <cstdint>

namespace game {

enum class WelcomeBackInput : int32_t {
  GetGiftInput = 0,
  GetRewardsInput = 1,
};

}  // namespace game
