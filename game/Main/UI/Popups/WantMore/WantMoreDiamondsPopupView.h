/*
 * Binds the shared want-more view to the diamonds popup's model and input.
 */
#pragma once
// The want-more-diamonds popup's view (WantMorePopupView).
#include "Main/UI/Popups/WantMore/WantMoreDiamondsPopupInput.h"
#include "Main/UI/Popups/WantMore/WantMoreDiamondsPopupModel.h"
#include "Main/UI/Popups/WantMore/WantMorePopupView.h"

namespace game {

// Stays empty: the inherited button listener reports this input type's Sure.
class WantMoreDiamondsPopupView : public WantMorePopupView<WantMoreDiamondsPopupModel, WantMoreDiamondsPopupInput> {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WantMoreDiamondsPopupView, "Game.UI.WantMoreDiamondsPopupView")
