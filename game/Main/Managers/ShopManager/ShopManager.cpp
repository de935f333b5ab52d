/*
 * Keeps the saved upgrade level of the kitchen items and pairs it with the configured rows to tell
 * what an item does, what it costs and whether it is open. Queries by type and restaurant go
 * through FindItem to the configured item, then through SavedLevel to a row. GetLevel and
 * IsExistItem respect the lock, while times, amounts and prices ignore it. Initialize must run
 * first, since it supplies the configuration and the levels.
 */
#include "Main/Managers/ShopManager/ShopManager.h"

#include <algorithm>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/UI/Shop/ShopItemModel.h"

namespace game {

void ShopManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  _gameConfig = gameConfig;
  _shopUpgradeItems = _dataManager->Load<std::vector<ShopUpgradeItem>>(DataType::Shop);
  for (auto& item : _shopUpgradeItems) {
    if (item.Level < 0 || item.Level > kItemLevelMax) {
      // A damaged slot: the rows stop at the top level.
      const int clamped = std::clamp(item.Level, 0, kItemLevelMax);
      Log::Error(Channel::Core, "The saved kitchen item " + std::to_string(item.Id) + " is at level " +
                                    std::to_string(item.Level) + ", which does not exist; using " +
                                    std::to_string(clamped));
      // Only the copy in memory is corrected; the slot keeps the damaged level until the next
      // SaveModel. A saved 5 becomes 2 and a -1 becomes 0.
      item.Level = clamped;
    }
  }
  bool isExists = false;
  NewUpgradedIds = _dataManager->Load<std::set<int>>(DataType::NewUpgradeIds, isExists);
  // Without a saved slot the set starts empty, whatever Load returned.
  if (!isExists) NewUpgradedIds.clear();
}

int ShopManager::SavedLevel(int itemId) const {
  for (const auto& item : _shopUpgradeItems) {
    if (item.Id == itemId) return item.Level;
  }
  return 0;
}

// With UnlockLevel 5, a player at NumberInRestaurant 4 of the same restaurant finds the item
// locked, and at 5 finds it open.
bool ShopManager::IsUnlocked(const ShopUpgradeInfo& info) const {
  const LevelInfo& current = _userManager->LevelInfo();
  return !(info.RestaurantType == current.Type && current.NumberInRestaurant < info.UnlockLevel);
}

int ShopManager::GetLevel(int itemId) const {
  // A negative id turns into a huge size_t here, so at() throws for it as well.
  const ShopUpgradeInfo& info = _gameConfig->ShopUpgrades().at(static_cast<size_t>(itemId));
  return IsUnlocked(info) ? SavedLevel(itemId) : -1;
}

// The first configured match wins. Null covers both a missing item and a call before Initialize,
// so callers must test it before reading a row.
const ShopUpgradeInfo* ShopManager::FindItem(ItemUpgradeType type, RestaurantType restaurantType) const {
  if (_gameConfig == nullptr) return nullptr;
  for (const auto& info : _gameConfig->ShopUpgrades()) {
    if (info.ItemType == type && info.RestaurantType == restaurantType) return &info;
  }
  return nullptr;
}

int ShopManager::GetLevel(ItemUpgradeType type, const LevelInfo& level) const {
  const ShopUpgradeInfo* info = FindItem(type, level.Type);
  if (info == nullptr || !IsUnlocked(*info)) return -1;
  return SavedLevel(info->Id);
}

bool ShopManager::IsExistItem(ItemUpgradeType type, const LevelInfo& level) const {
  const ShopUpgradeInfo* info = FindItem(type, level.Type);
  return info == nullptr || !IsUnlocked(*info);
}

ShopUpgradeLevelInfo ShopManager::GetUpgradeInfo(ItemUpgradeType type, RestaurantType restaurantType) const {
  const ShopUpgradeInfo* info = FindItem(type, restaurantType);
  if (info == nullptr) return ShopUpgradeLevelInfo{};
  const int level =
      std::clamp(SavedLevel(info->Id), 0, kItemLevelMax);  // an upgrade past the top stays there
  return info->Levels[static_cast<size_t>(level)];
}

float ShopManager::GetTime(ItemUpgradeType type, RestaurantType restaurantType) const {
  return GetUpgradeInfo(type, restaurantType).Time;
}

int ShopManager::GetAmount(ItemUpgradeType type, RestaurantType restaurantType) const {
  return GetUpgradeInfo(type, restaurantType).Amount;
}

int ShopManager::GetPrice(ItemUpgradeType type, RestaurantType restaurantType) const {
  return GetUpgradeInfo(type, restaurantType).Price;
}

int ShopManager::GetUpgradePrice(ItemUpgradeType type, RestaurantType restaurantType) const {
  const ShopUpgradeInfo* info = FindItem(type, restaurantType);
  if (info == nullptr) return 0;
  return GetUpgradePrice(type, restaurantType, SavedLevel(info->Id));
}

int ShopManager::GetUpgradePrice(ItemUpgradeType type, RestaurantType restaurantType, int level) const {
  const ShopUpgradeInfo* info = FindItem(type, restaurantType);
  // A locked item's -1 asks for the price of level 0.
  if (info == nullptr || level < -1 || level > kItemLevelMax - 1) return 0;
  // The price of a step is stored in the row it leads to: from level 1 the price is in row 2, and
  // level 2 was turned away above.
  return info->Levels[static_cast<size_t>(level + 1)].UpgradePrice;
}

bool ShopManager::IsUpgradeRecommended(const ShopUpgradeInfo& info) const {
  const int level = GetLevel(info.Id);
  if (level < 0 || level >= kItemLevelMax) return false;
  const ShopUpgradeLevelInfo& row = info.Levels[static_cast<size_t>(level)];
  const int first = _userManager->GetMinLevelInfoByRestaurant(info.RestaurantType).Index;
  // Counts from the restaurant's first index, with 3 added for each step of RecommendedFromLevel.
  // With first 30, level 2 and sub-level 1 this gives 30 + 3 + 1 = 34.
  const int index = first + (row.RecommendedFromLevel - 1) * 3 + row.RecommendedFromSubLevel;
  return _userManager->IsSubLevelCompleted(index);
}

void ShopManager::UpdateModel(ShopItemModel& model) {
  // A locked item reads as level 0, so its next row is row 1.
  model.NextLevel = GetNextLevel(std::max(model.Level, 0));
  model.SetChanged();
  SHOP_CHANGED.Invoke();
}

void ShopManager::UpgradeItem(ShopItemModel& model) {
  if (model.Level < 0 || model.Level >= kItemLevelMax) {
    // A level past the top would read a row that does not exist.
    Log::Warning(Channel::Core, "The kitchen item " + std::to_string(model.Id()) + " at level " +
                                    std::to_string(model.Level) + " cannot be upgraded; left as it is");
    return;
  }
  ++model.Level;
  const int id = model.Id();
  // Erasing each entry of the id before adding one leaves a single entry for the item, so
  // SavedLevel cannot find an older level.
  std::erase_if(_shopUpgradeItems, [id](const ShopUpgradeItem& item) { return item.Id == id; });
  _shopUpgradeItems.push_back(ShopUpgradeItem{id, model.Level});
  // SHOP_CHANGED is raised in here, after the list has changed, so its listener already reads the
  // new level; the save follows it.
  UpdateModel(model);
  SaveModel();
  TOOLS_UPGRADED.Invoke();
}

void ShopManager::UpgradeAllToTop() {
  if (_gameConfig == nullptr) return;
  _shopUpgradeItems.clear();
  const std::vector<ShopUpgradeInfo>& items = _gameConfig->ShopUpgrades();
  // An id is the item's position in the configuration, so the index serves as the id.
  for (size_t id = 0; id < items.size(); ++id)
    _shopUpgradeItems.push_back(ShopUpgradeItem{static_cast<int32_t>(id), kItemLevelMax});
  SaveModel();
  SHOP_CHANGED.Invoke();
  TOOLS_UPGRADED.Invoke();
}

void ShopManager::SaveModel() {
  _dataManager->Save(DataType::Shop, _shopUpgradeItems);
}

void ShopManager::SaveNewUpgradedIds() {
  _dataManager->Save(DataType::NewUpgradeIds, NewUpgradedIds);
}

}  // namespace game
