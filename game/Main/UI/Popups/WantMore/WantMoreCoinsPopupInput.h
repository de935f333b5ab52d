#pragma once
// The want-more-coins popup's one input: its "sure" button.
#include "engine/Core/EnumNames.h"

namespace game {

enum class WantMoreCoinsPopupInput { Sure = 0 };

}  // namespace game

PD_ENUM_NAMES(game::WantMoreCoinsPopupInput, "Game.UI.WantMoreCoinsPopupInput",
              {"Sure", game::WantMoreCoinsPopupInput::Sure})
