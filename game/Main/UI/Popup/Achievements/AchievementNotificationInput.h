#pragma once
// The achievement notification's inputs.
#include <cstdint>

namespace game {

enum class AchievementNotificationInput : int32_t {
  OpenAchievementInput = 0,
};

}  // namespace game
