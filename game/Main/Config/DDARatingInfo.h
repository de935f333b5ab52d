/*
 * Holds six rating bands as pairs of limits for one restaurant and level group; Parse fills them
 * from consecutive cells.
 */
#pragma once
// The rating bands of one level group for the difficulty adjustment.
#include <cstdint>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/RestaurantType.h"

namespace game {

struct DDARatingInfo {
  game::RestaurantType RestaurantType = game::RestaurantType::None;
  int32_t LevelGroup = 0;
  // Parse stores the limits as they come: it does not check that a minimum is below its maximum or
  // that bands join up.
  int32_t MinBlockedRating = 0;
  int32_t MaxBlockedRating = 0;
  int32_t MinVeryEasyRating = 0;
  int32_t MaxVeryEasyRating = 0;
  int32_t MinEasyRating = 0;
  int32_t MaxEasyRating = 0;
  int32_t MinNormalRating = 0;
  int32_t MaxNormalRating = 0;
  int32_t MinHardRating = 0;
  int32_t MaxHardRating = 0;
  int32_t MinVeryHardRating = 0;
  int32_t MaxVeryHardRating = 0;

  static DDARatingInfo Parse(const ConfigRow& values);
};

}  // namespace game
