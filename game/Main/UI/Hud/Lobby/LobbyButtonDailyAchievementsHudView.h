#pragma once
// The view of the daily tasks button ("Huds/LobbyButtonDailyAchievements"): BaseLobbyHudView's parts, button and
// badge.
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace game {

class LobbyButtonDailyAchievementsHudView : public BaseLobbyHudView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyButtonDailyAchievementsHudView, "Game.UI.LobbyButtonDailyAchievementsHudView")
