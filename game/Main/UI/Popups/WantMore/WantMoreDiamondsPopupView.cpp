/*
 * Gives the diamonds view the component name that templates use.
 */
#include "Main/UI/Popups/WantMore/WantMoreDiamondsPopupView.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::WantMoreDiamondsPopupView, "WantMoreDiamondsPopupView")
