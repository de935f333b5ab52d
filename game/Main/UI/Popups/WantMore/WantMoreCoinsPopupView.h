/*
 * Binds the shared want-more view to the coins popup's model and input.
 */
#pragma once
// The want-more-coins popup's view (WantMorePopupView).
#include "Main/UI/Popups/WantMore/WantMoreCoinsPopupInput.h"
#include "Main/UI/Popups/WantMore/WantMoreCoinsPopupModel.h"
#include "Main/UI/Popups/WantMore/WantMorePopupView.h"

namespace game {

// Stays empty: title, button and fields are inherited from the template.
class WantMoreCoinsPopupView : public WantMorePopupView<WantMoreCoinsPopupModel, WantMoreCoinsPopupInput> {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WantMoreCoinsPopupView, "Game.UI.WantMoreCoinsPopupView")
