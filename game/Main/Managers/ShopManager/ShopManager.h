#pragma once
// The upgrade levels of the kitchen items (0, 1 or 2 per item) and the values
// a level's kitchen tools read at its start. Items are the configured shop
// upgrades; an item is locked while the player's current level is in its
// restaurant with a NumberInRestaurant below its UnlockLevel (items of other
// restaurants are never locked). Saved at every upgrade in the profile slots
// Shop (the levels) and NewUpgradeIds (the upgrade states whose appearance a
// level has shown: Id + Level * 10000).
//
//   float time = _shopManager->GetTime(ItemUpgradeType::FastFoodFrier, RestaurantType::FastFood);
//   _shopManager->UpgradeItem(model);    // after the caller paid; SHOP_CHANGED, then TOOLS_UPGRADED
//
// Injected: UserManager, DataManager. Main thread only.
#include <set>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Config/ItemUpgradeType.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Config/ShopUpgradeInfo.h"
#include "Main/Config/ShopUpgradeLevelInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/ShopManager/ShopUpgradeItem.h"
#include "Main/Managers/UserManager/UserManager.h"

namespace game {

class ShopItemModel;

class ShopManager : public Manager {
 public:
  static constexpr int kItemLevelMax = 2;

  ShopManager() = default;

  OneListener<> SHOP_CHANGED;
  OneListener<> TOOLS_UPGRADED;

  std::set<int> NewUpgradedIds;

  // Loads both slots; a saved level outside 0 to 2 is logged and clamped.
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  // -1 while the item at that position is locked, else its saved level.
  // The position must name a configured item (std::out_of_range otherwise).
  int GetLevel(int itemId) const;
  // The item of that type in the level's restaurant: -1 when there is none
  // or it is locked, else its saved level.
  int GetLevel(ItemUpgradeType type, const LevelInfo& level) const;
  bool IsUnlocked(const ShopUpgradeInfo& info) const;
  // True when the level's restaurant has no such item or it is locked (the
  // tools then skip their upgrade visuals).
  bool IsExistItem(ItemUpgradeType type, const LevelInfo& level) const;
  // The row of the item's saved level (0 without an entry, also while
  // locked); all zero when the restaurant has no such item.
  ShopUpgradeLevelInfo GetUpgradeInfo(ItemUpgradeType type, RestaurantType restaurantType) const;
  // Whether the restaurant's shop lists the item (locked or not).
  bool HasItem(ItemUpgradeType type, RestaurantType restaurantType) const {
    return FindItem(type, restaurantType) != nullptr;
  }
  float GetTime(ItemUpgradeType type, RestaurantType restaurantType) const;
  int GetAmount(ItemUpgradeType type, RestaurantType restaurantType) const;
  int GetPrice(ItemUpgradeType type, RestaurantType restaurantType) const;
  // The price of the next level from the saved one (or the given one); 0 at
  // the top level or without such an item.
  int GetUpgradePrice(ItemUpgradeType type, RestaurantType restaurantType) const;
  int GetUpgradePrice(ItemUpgradeType type, RestaurantType restaurantType, int level) const;
  // Level + 1 while below the top level, else 0.
  static int GetNextLevel(int level) { return level < kItemLevelMax ? level + 1 : 0; }
  // Whether the next upgrade of the item is recommended: it is at level 0 or
  // 1 and the sub-level its row names within its restaurant is completed.
  bool IsUpgradeRecommended(const ShopUpgradeInfo& info) const;

  // NextLevel from Level, the model marked changed, SHOP_CHANGED.
  void UpdateModel(ShopItemModel& model);
  // One level up (the coins are not checked: the callers pay first), saved,
  // then TOOLS_UPGRADED. A locked item or one at the top level is left as it
  // is, with a warning.
  void UpgradeItem(ShopItemModel& model);
  // Developer tools: every configured item at its top level, saved;
  // SHOP_CHANGED, then TOOLS_UPGRADED.
  void UpgradeAllToTop();

  const std::vector<ShopUpgradeItem>& ShopUpgradeItems() const { return _shopUpgradeItems; }
  void SaveModel();
  void SaveNewUpgradedIds();

 protected:
  PD_INJECT(Manager, &ShopManager::_userManager, &ShopManager::_dataManager)

  UserManager* _userManager = nullptr;
  DataManager* _dataManager = nullptr;

 private:
  const ShopUpgradeInfo* FindItem(ItemUpgradeType type, RestaurantType restaurantType) const;
  int SavedLevel(int itemId) const;

  std::vector<ShopUpgradeItem> _shopUpgradeItems;
  const GameConfig* _gameConfig = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopManager, "Game.Managers.ShopManager")
