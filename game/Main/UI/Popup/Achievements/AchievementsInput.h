#pragma once
// The achievements popup's inputs.
#include <cstdint>

namespace game {

enum class AchievementsInput : int32_t {
  BankInput = 0,
};

}  // namespace game
