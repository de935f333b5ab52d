#pragma once
// The saved upgrade level of one kitchen item (profile slot Shop holds a
// list of them: [{"Id":4,"Level":1}]). An item without an entry is at level 0.
#include <cstdint>

#include "Main/Managers/Data/JsonMembers.h"

namespace game {

struct ShopUpgradeItem {
  int32_t Id = 0;     // the item's position in the configured shop upgrades
  int32_t Level = 0;  // 1 or 2
  PD_JSON_FIELDS(Id, Level)
};

}  // namespace game
