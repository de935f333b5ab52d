#pragma once
// Test stand-in of the scene's UI root until the real one exists.
#include "Main/Core/BehaviourComponent.h"

namespace game {

class GameView : public BehaviourComponent {};

}  // namespace game
