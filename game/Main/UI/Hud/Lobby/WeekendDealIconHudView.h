#pragma once
// The view of the weekend deal button of the bottom-left row (not built yet: no template ships) ("Huds/WeekendDealIcon"): BaseLobbyHudView's parts, button and
// badge.
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace game {

class WeekendDealIconHudView : public BaseLobbyHudView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WeekendDealIconHudView, "Game.UI.WeekendDealIconHudView")
