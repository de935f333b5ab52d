/*
 * Gives each kind of recorded event a number and a text name. InputData writes the name, not the
 * number, into a recording and turns it back into a kind on reading.
 */
#pragma once
// The kinds of event an input recording holds.
#include "engine/Core/EnumNames.h"

namespace game::DevTools {

enum class InputType {
  ButtonDown = 0,
  ButtonUp = 1,
  MouseButton = 2,
  Touch = 3,
  EventPause = 4,
  EventDebugPanel = 5,
  EventSeed = 6,
  EventLoaded = 7,
};

}  // namespace game::DevTools

// A new enumerator needs its row here too. Renaming a row makes recordings with the old name load
// that event as ButtonDown.
PD_ENUM_NAMES(game::DevTools::InputType, "Game.DevTools.ExtendedInput.InputType",
              {"ButtonDown", game::DevTools::InputType::ButtonDown},
              {"ButtonUp", game::DevTools::InputType::ButtonUp},
              {"MouseButton", game::DevTools::InputType::MouseButton},
              {"Touch", game::DevTools::InputType::Touch},
              {"EventPause", game::DevTools::InputType::EventPause},
              {"EventDebugPanel", game::DevTools::InputType::EventDebugPanel},
              {"EventSeed", game::DevTools::InputType::EventSeed},
              {"EventLoaded", game::DevTools::InputType::EventLoaded})
