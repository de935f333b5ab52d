#pragma once
// Where an event's rope icon or corner view shows.
#include "engine/Core/EnumNames.h"

namespace game {

enum class LiveOpsViewPlacement { LevelStart = 0, LevelFailed = 1, LevelWin = 2 };

}  // namespace game

PD_ENUM_NAMES(game::LiveOpsViewPlacement, "Game.LiveOps.LiveOpsViewPlacement",
              {"LevelStart", game::LiveOpsViewPlacement::LevelStart},
              {"LevelFailed", game::LiveOpsViewPlacement::LevelFailed},
              {"LevelWin", game::LiveOpsViewPlacement::LevelWin})
