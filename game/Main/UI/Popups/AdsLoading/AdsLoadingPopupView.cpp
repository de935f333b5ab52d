/*
 * Registers the ads-loading view as a component under the name "AdsLoadingPopupView".
 */
#include "Main/UI/Popups/AdsLoading/AdsLoadingPopupView.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::AdsLoadingPopupView, "AdsLoadingPopupView")
