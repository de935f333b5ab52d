#pragma once
// The maps of the game: the world map and the region maps it connects, in
// the order the player reaches them.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class MapType : int32_t {
  GlobalMap = 0,
  USA = 1,
  Town = 2,
};

}  // namespace game

PD_ENUM_NAMES(game::MapType, "Game.Managers.MapType", {"GlobalMap", game::MapType::GlobalMap},
              {"USA", game::MapType::USA}, {"Town", game::MapType::Town})
