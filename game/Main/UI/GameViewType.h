#pragma once
// What the scene's UI root shows around the game: the loading screen alone,
// the loading screen under a window, or the game.
#include "engine/Core/EnumNames.h"

namespace game {

enum class GameViewType { Loading = 0, LoadingWithWindow = 1, Game = 2 };

}  // namespace game

PD_ENUM_NAMES(game::GameViewType, "Game.GameViewType", {"Loading", game::GameViewType::Loading},
              {"LoadingWithWindow", game::GameViewType::LoadingWithWindow}, {"Game", game::GameViewType::Game})
