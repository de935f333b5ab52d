/*
 * Reads a bundle row by position: cell 0 becomes the name unchanged, even when it is empty, and
 * cells 1 to 3 must be integers.
 */
#pragma once
// One downloadable asset bundle.
#include <cstdint>
#include <string>

#include "Main/Config/ConfigCells.h"

namespace game {

struct BundleInfo {
  std::string Name;
  int32_t UnlockLevel = 0;
  int32_t UnlockDay = 0;
  int32_t Capacity = 0;

  static BundleInfo Parse(const ConfigRow& values) {
    return BundleInfo{ConfigCells::Cell(values, 0), ConfigCells::Int(values, 1), ConfigCells::Int(values, 2),
                      ConfigCells::Int(values, 3)};
  }
};

}  // namespace game
