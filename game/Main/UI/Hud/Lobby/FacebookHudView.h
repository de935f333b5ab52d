#pragma once
// The view of the social-login reward button of the bottom-left row ("Huds/Facebook"): BaseLobbyHudView's parts, button and
// badge.
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace game {

class FacebookHudView : public BaseLobbyHudView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FacebookHudView, "Game.UI.FacebookHudView")
