#pragma once
// The shop window's model of one kitchen item. The shop service reads Id and
// Level and sets NextLevel.
#include "Main/Config/ShopUpgradeInfo.h"
#include "Main/Core/Observable.h"

namespace game {

class ShopItemModel : public Observable {
 public:
  ShopItemModel() = default;
  explicit ShopItemModel(ShopUpgradeInfo info, int level = 0) : Info(info), Level(level) {}

  // The item's configuration record.
  ShopUpgradeInfo Info;
  // 0 to 2, or -1 while the item is locked.
  int Level = 0;
  // Level + 1 while below the top level, else 0.
  int NextLevel = 0;

  int Id() const { return Info.Id; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopItemModel, "Game.UI.ShopItemModel")
