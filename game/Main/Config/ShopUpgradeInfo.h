#pragma once
// One upgradable kitchen item with its three upgrade levels: three consecutive
// rows of the shop sheet, one per level, in any order of level.
#include <array>
#include <cstdint>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/ItemUpgradeType.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Config/ShopUpgradeLevelInfo.h"

namespace game {

struct ShopUpgradeInfo {
  static constexpr int kLevelsCount = 3;

  int32_t Id = 0;  // position of the item: row position / 3
  game::RestaurantType RestaurantType = game::RestaurantType::None;
  ItemUpgradeType ItemType = ItemUpgradeType::None;
  std::array<ShopUpgradeLevelInfo, kLevelsCount> Levels{};
  int32_t UnlockLevel = 0;

  // The item from its first row (cells 0, 1 and 7), with three empty levels.
  static ShopUpgradeInfo Parse(int32_t id, const ConfigRow& values);
  // Fills Levels[cell 2] from one row; a level other than 0, 1 or 2 is a parse error.
  void ParseLevel(const ConfigRow& values);
};

}  // namespace game
