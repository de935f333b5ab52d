#pragma once
// The unlock rule of one live-op category (calendar column).
#include <cstdint>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/LiveOpCategoryType.h"

namespace game {

struct LiveOpsCategoryInfo {
  LiveOpCategoryType Type = LiveOpCategoryType::None;
  int32_t UnlockAtLevel = 0;
  int32_t UnlockDay = 0;

  static LiveOpsCategoryInfo Parse(const ConfigRow& values) {
    return LiveOpsCategoryInfo{ConfigCells::Strict<LiveOpCategoryType>(values, 0),
                               ConfigCells::Int(values, 1), ConfigCells::Int(values, 2)};
  }
};

}  // namespace game
