#pragma once
// What the version check found: nothing to do, a forced update or an
// optional one. The update popup shows the matching wording.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class GameUpdateType : int32_t { UpToDate = 0, Force = 1, NotForce = 2 };

}  // namespace game

PD_ENUM_NAMES(game::GameUpdateType, "Game.GameUpdateType", {"UpToDate", game::GameUpdateType::UpToDate},
              {"Force", game::GameUpdateType::Force}, {"NotForce", game::GameUpdateType::NotForce})
