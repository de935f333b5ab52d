#pragma once
#include "Main/Core/State.h"

namespace game {

// Base of the game's flow states.
class GameState : public State {};

}  // namespace game
