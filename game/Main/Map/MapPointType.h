#pragma once
// The look of a level point on the map; the name picks the body template
// "Maps/Points/{name}".
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

// Current: the highlighted main level; Active: at or before the level index;
// Inactive: beyond it, without chest; Chest: beyond it, with a chest.
enum class MapPointType : int32_t { Current = 0, Active = 1, Inactive = 2, Chest = 3 };

}  // namespace game

PD_ENUM_NAMES(game::MapPointType, "Game.Map.MapPointType", {"Current", game::MapPointType::Current},
              {"Active", game::MapPointType::Active}, {"Inactive", game::MapPointType::Inactive},
              {"Chest", game::MapPointType::Chest})
