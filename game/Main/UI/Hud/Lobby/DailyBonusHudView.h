#pragma once
// The view of the daily bonus button ("Huds/DailyBonus"): BaseLobbyHudView's parts, button and
// badge.
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace game {

class DailyBonusHudView : public BaseLobbyHudView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyBonusHudView, "Game.UI.DailyBonusHudView")
