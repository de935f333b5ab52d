#pragma once
// The shop window's model of one kitchen item: its configuration record, its
// upgrade level, the texts of its slot and of the upgrade popup, whether its
// slot is open and whether the shop recommends its next upgrade. The shop
// service reads Id and Level and sets NextLevel.
//
// A locked item (Level -1) keeps its saved level in the shop service and is
// shown as if at level 0: its rows, stars and picture are row 0's.
#include <algorithm>
#include <memory>
#include <string>

#include "Main/Config/ShopUpgradeInfo.h"
#include "Main/Core/Observable.h"

namespace game {

class AsyncSprite;

class ShopItemModel : public Observable {
 public:
  static constexpr int kMaxLevel = ShopUpgradeInfo::kLevelsCount - 1;

  ShopItemModel() = default;
  explicit ShopItemModel(ShopUpgradeInfo info, int level = 0) : Info(info), Level(level) {}

  // The item's configuration record.
  ShopUpgradeInfo Info;
  // Localized "upgrade" and "well_done" (the upgrade popup's titles).
  std::string UpgradeLocalization;
  std::string WellDoneLocalization;
  // The level the slot last showed (its pulse plays when Level rises above it).
  int OldLevel = 0;
  // 0 to 2, or -1 while the item is locked.
  int Level = 0;
  // Level + 1 while below the top level, else 0.
  int NextLevel = 0;
  // The localized item name.
  std::string Name;
  bool IsRecommended = false;
  // Some item of the slot's group is unlocked.
  bool IsUnlock = false;
  std::shared_ptr<AsyncSprite> CoinsIcon;
  std::string LocalizationTimeItem;
  std::string LocalizationAmountItem;
  std::string LocalizationPriceItem;
  std::string LocalizationRecommended;

  int Id() const { return Info.Id; }
  game::RestaurantType RestaurantType() const { return Info.RestaurantType; }
  ItemUpgradeType ItemType() const { return Info.ItemType; }
  int UnlockLevel() const { return Info.UnlockLevel; }
  bool IsLocked() const { return Level < 0; }
  // An upgrade can be bought for this item: unlocked and below the top level.
  bool CanUpgrade() const { return Level >= 0 && Level < kMaxLevel; }
  // The level the slot and the popup show: 0 while locked.
  int ShownLevel() const { return std::clamp(Level, 0, kMaxLevel); }

  const ShopUpgradeLevelInfo& CurrentLevelInfo() const { return Info.Levels[static_cast<size_t>(ShownLevel())]; }
  const ShopUpgradeLevelInfo& NextLevelInfo() const {
    return Info.Levels[static_cast<size_t>(std::clamp(NextLevel, 0, kMaxLevel))];
  }
  float Time() const { return CurrentLevelInfo().Time; }
  int Amount() const { return CurrentLevelInfo().Amount; }
  int Price() const { return CurrentLevelInfo().Price; }
  float NextTime() const { return NextLevelInfo().Time; }
  int NextAmount() const { return NextLevelInfo().Amount; }
  int NextPrice() const { return NextLevelInfo().Price; }
  int UpgradePrice() const { return NextLevelInfo().UpgradePrice; }
  int RecommendedFromLevel() const { return CurrentLevelInfo().RecommendedFromLevel; }
  int RecommendedFromSubLevel() const { return CurrentLevelInfo().RecommendedFromSubLevel; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopItemModel, "Game.UI.ShopItemModel")
