/*
 * Reads three whole numbers from cells 0 to 2 of one row.
 */
#pragma once
// Settings of the single-booster purchase deal.
#include <cstdint>

#include "Main/Config/ConfigCells.h"

namespace game {

struct PurchaseDealBoostersSettingsInfo {
  int32_t MinLevel = 0;
  int32_t DurationInMinutes = 0;
  int32_t PauseDurationInHours = 0;

  static PurchaseDealBoostersSettingsInfo Parse(const ConfigRow& values) {
    // Values are matched to fields by position, so reordering the fields would silently swap them.
    return PurchaseDealBoostersSettingsInfo{ConfigCells::Int(values, 0), ConfigCells::Int(values, 1),
                                            ConfigCells::Int(values, 2)};
  }
};

}  // namespace game
