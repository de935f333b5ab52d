/*
 * Builds a kitchen item in two steps: Parse takes the item's own cells from its first row, then
 * ParseLevel runs on each row, the first included, to fill one level slot.
 */
#include "Main/Config/ShopUpgradeInfo.h"

namespace game {

ShopUpgradeInfo ShopUpgradeInfo::Parse(int32_t id, const ConfigRow& values) {
  ShopUpgradeInfo info;
  info.Id = id;
  info.RestaurantType = ConfigCells::Strict<game::RestaurantType>(values, 0);
  info.ItemType = ConfigCells::Strict<ItemUpgradeType>(values, 1);
  info.UnlockLevel = ConfigCells::Int(values, 7);
  return info;
}

void ShopUpgradeInfo::ParseLevel(const ConfigRow& values) {
  using C = ConfigCells;
  int32_t level = C::Int(values, 2);
  // Checked before the cast, as a negative level would become a huge index. A repeated level
  // overwrites the earlier one.
  if (level < 0 || level >= kLevelsCount) {
    throw ConfigParseError("shop upgrade level " + std::to_string(level) + " is not 0, 1 or 2");
  }
  ShopUpgradeLevelInfo& target = Levels[static_cast<size_t>(level)];
  target.Time = C::Float(values, 3);
  target.Amount = C::Int(values, 4);
  target.Price = C::Int(values, 5);
  target.UpgradePrice = C::Int(values, 6);
  target.RecommendedFromLevel = C::Int(values, 8);
  target.RecommendedFromSubLevel = C::Int(values, 9);
}

}  // namespace game
