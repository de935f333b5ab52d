#pragma once
// The win popup as the level registers it (LevelWinPopUp).
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupView.h"

namespace game {

class DefaultLevelWinPopupMediator : public LevelWinPopupMediator<LevelWinPopupView> {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DefaultLevelWinPopupMediator, "Game.Restaurant.DefaultLevelWinPopupMediator")
