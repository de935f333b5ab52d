#pragma once
// One upgrade level of a kitchen item (one row of the shop sheet).
#include <cstdint>

#include "Main/Config/ConfigCells.h"

namespace game {

struct ShopUpgradeLevelInfo {
  float Time = 0;
  int32_t Amount = 0;
  int32_t Price = 0;
  int32_t UpgradePrice = 0;
  int32_t RecommendedFromLevel = 0;
  int32_t RecommendedFromSubLevel = 0;
};

}  // namespace game
