#pragma once
// The no-ads popup's inputs: the plain no-ads product and the bundle beside it.
#include "engine/Core/EnumNames.h"

namespace game {

enum class NoAdsPopupInputs { BuyNoAds = 0, BuyPurchaseWithNoAds = 1 };

}  // namespace game

PD_ENUM_NAMES(game::NoAdsPopupInputs, "Game.UI.NoAdsPopupInputs",
              {"BuyNoAds", game::NoAdsPopupInputs::BuyNoAds},
              {"BuyPurchaseWithNoAds", game::NoAdsPopupInputs::BuyPurchaseWithNoAds})
