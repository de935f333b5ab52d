#pragma once
// The level start popup as the lobby opens it (LevelStartPopup).
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartPopupView.h"

namespace game {

class DefaultLevelStartPopupMediator : public LevelStartPopupMediator<LevelStartPopupView> {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DefaultLevelStartPopupMediator, "Game.Restaurant.DefaultLevelStartPopupMediator")
