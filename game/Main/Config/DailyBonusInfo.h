#pragma once
// One item of the daily bonus wheel.
#include <memory>

#include "Main/Config/ConfigCells.h"
#include "Main/Managers/DailyBonus/IconType.h"

namespace game {

struct DailyBonusInfo {
  std::shared_ptr<game::Entity> Entity;
  IconType Icon = IconType::MoreCoins;

  static DailyBonusInfo Parse(const ConfigRow& values) {
    return DailyBonusInfo{ConfigCells::EntityPair(values, 0), ConfigCells::Strict<IconType>(values, 2)};
  }
};

}  // namespace game
