#pragma once
// One welcome-back gift tier: the hours of absence and up to nine entity pairs.
#include <cstdint>

#include "Main/Config/ConfigCells.h"

namespace game {

struct WelcomeBackGiftsInfo {
  int32_t TotalHours = 0;
  game::EntityList EntityList;

  static WelcomeBackGiftsInfo Parse(const ConfigRow& values) {
    return WelcomeBackGiftsInfo{ConfigCells::Int(values, 0), {}};
  }
  void TryToParseEntityList(const ConfigRow& values, size_t index) {
    ConfigCells::TryAddEntity(EntityList, values, index);
  }
  // The pairs at cells 1, 3, ..., 17.
  void ParseEntity(const ConfigRow& values) {
    for (size_t i = 1; i <= 17; i += 2) TryToParseEntityList(values, i);
  }
};

}  // namespace game
