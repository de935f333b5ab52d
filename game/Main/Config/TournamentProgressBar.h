#pragma once
// One step of the tournament progress bar.
#include <algorithm>
#include <cstdint>

#include "Main/Config/ConfigCells.h"

namespace game {

struct TournamentProgressBar {
  int32_t Score = 0;
  int32_t GiftsCount = 0;
  EntityList Prizes;

  // Pairs at (3, 4), (5, 6), ... while the pair's first cell is in the row; a
  // row that ends on a type cell reads that same cell as the count.
  static TournamentProgressBar Parse(const ConfigRow& values) {
    using C = ConfigCells;
    TournamentProgressBar bar;
    bar.Score = C::Int(values, 0);
    bar.GiftsCount = C::Int(values, 2);
    for (size_t i = 3; i < values.size(); i += 2) {
      bar.Prizes.push_back(C::ParseEntity(values[i], values[std::min(i + 1, values.size() - 1)]));
    }
    return bar;
  }
};

}  // namespace game
