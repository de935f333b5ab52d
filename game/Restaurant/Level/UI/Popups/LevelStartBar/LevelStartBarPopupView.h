#pragma once
// The start bar's view ("Popups/LevelStartBar"): for now a plain banner
// across the level; the goals it presents come with the level screen.
#include "Main/UI/Windows/BaseWindowView.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarInput.h"

namespace game {

class LevelStartBarPopupView : public BaseWindowView<LevelStartBarInput> {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelStartBarPopupView, "Game.Restaurant.LevelStartBarPopupView")
