#pragma once
// The daily-tasks popup's inputs.
#include <cstdint>

namespace game {

enum class DailyAchievementsInput : int32_t {
  CollectGiftInput = 0,
};

}  // namespace game
