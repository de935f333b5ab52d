#pragma once
// One starting amount of a new player.
#include <memory>

#include "Main/Config/ConfigCells.h"

namespace game {

struct StartCurrencyInfo {
  std::shared_ptr<game::Entity> Entity;

  static StartCurrencyInfo Parse(const ConfigRow& values) {
    return StartCurrencyInfo{ConfigCells::EntityPair(values, 0)};
  }
};

}  // namespace game
