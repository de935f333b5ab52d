#pragma once
// The gems-bank event's two steps: the first two rows of its range.
#include <cstdint>
#include <vector>

#include "Main/Config/ConfigCells.h"

namespace game {

struct DiamondsBankInfo {
  std::vector<int32_t> Goals;
  std::vector<float> Prices;
  std::vector<int32_t> RewardPerWin;

  static DiamondsBankInfo Parse(const ConfigRows& values) {
    if (values.size() < 2) throw ConfigParseError("the gems bank needs two rows");
    DiamondsBankInfo info;
    for (size_t i = 0; i < 2; ++i) {
      info.Goals.push_back(ConfigCells::Int(values[i], 0));
      info.Prices.push_back(ConfigCells::Float(values[i], 1));
      info.RewardPerWin.push_back(ConfigCells::Int(values[i], 2));
    }
    return info;
  }
};

}  // namespace game
