/*
 * Gives the coins view the component name that templates use.
 */
#include "Main/UI/Popups/WantMore/WantMoreCoinsPopupView.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::WantMoreCoinsPopupView, "WantMoreCoinsPopupView")
