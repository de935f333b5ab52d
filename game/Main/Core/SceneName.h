#pragma once
// The game's scenes, named after their files (data/Scenes/<name>.scene.json).
#include "engine/Core/EnumNames.h"

namespace game {

enum class SceneName { Main = 0, Lobby = 1 };

}  // namespace game

PD_ENUM_NAMES(game::SceneName, "Game.SceneName", {"Main", game::SceneName::Main},
              {"Lobby", game::SceneName::Lobby})
