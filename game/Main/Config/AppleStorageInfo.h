#pragma once
// One step of the apple storage: its capacity and the gems it costs.
#include <cstdint>

#include "Main/Config/ConfigCells.h"

namespace game {

struct AppleStorageInfo {
  int32_t StorageCount = 0;
  int32_t PriceGems = 0;

  static AppleStorageInfo Parse(const ConfigRow& values) {
    return AppleStorageInfo{ConfigCells::Int(values, 0), ConfigCells::Int(values, 1)};
  }
};

}  // namespace game
