#pragma once
// The kitchen stations of a restaurant level; a tool view names the station
// its tool belongs to.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class KitchenType : int32_t {
  Kitchen1 = 0,
  Kitchen2 = 1,
  Kitchen3 = 2,
};

}  // namespace game

PD_ENUM_NAMES(game::KitchenType, "Game.Config.KitchenType", {"Kitchen1", game::KitchenType::Kitchen1},
              {"Kitchen2", game::KitchenType::Kitchen2}, {"Kitchen3", game::KitchenType::Kitchen3})
