#pragma once
// The want-more-diamonds popup's one input: its "sure" button.
#include "engine/Core/EnumNames.h"

namespace game {

enum class WantMoreDiamondsPopupInput { Sure = 0 };

}  // namespace game

PD_ENUM_NAMES(game::WantMoreDiamondsPopupInput, "Game.UI.WantMoreDiamondsPopupInput",
              {"Sure", game::WantMoreDiamondsPopupInput::Sure})
