#pragma once
// Test stand-in of the scene's start object until the real one exists: a
// component whose routine runner runs the scheduler's tasks.
#include "Main/Core/BehaviourComponent.h"

namespace game {

class GameStartBehaviour : public BehaviourComponent {};

}  // namespace game
