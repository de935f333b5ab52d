#pragma once
// The view of the achievements button ("Huds/LobbyButtonAchievements"): BaseLobbyHudView's parts, button and
// badge.
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace game {

class LobbyButtonAchievementsHudView : public BaseLobbyHudView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyButtonAchievementsHudView, "Game.UI.LobbyButtonAchievementsHudView")
