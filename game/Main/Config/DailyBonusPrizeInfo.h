#pragma once
// The prize of one day of the daily bonus: up to six entity pairs.
#include <cstdint>

#include "Main/Config/ConfigCells.h"

namespace game {

struct DailyBonusPrizeInfo {
  int32_t Day = 0;
  EntityList Entities;

  // The day (cell 0) and an empty entity list.
  static DailyBonusPrizeInfo Parse(const ConfigRow& values) {
    return DailyBonusPrizeInfo{ConfigCells::Int(values, 0), {}};
  }
  // Adds the pair at `index`, `index` + 1 when the row reaches its count cell.
  void TryToParseEntityList(const ConfigRow& values, size_t index) {
    ConfigCells::TryAddEntity(Entities, values, index);
  }
  // The pairs at cells 1, 3, ..., 11.
  void ParseEntity(const ConfigRow& values) {
    for (size_t i = 1; i <= 11; i += 2) TryToParseEntityList(values, i);
  }
};

}  // namespace game
