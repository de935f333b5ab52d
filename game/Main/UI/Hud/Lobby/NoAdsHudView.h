#pragma once
// The view of the no-ads offer button of the left column ("Huds/NoAds"): BaseLobbyHudView's parts, button and
// badge.
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace game {

class NoAdsHudView : public BaseLobbyHudView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NoAdsHudView, "Game.UI.NoAdsHudView")
