/*
 * Marks the service initialised; the configuration is not read here, so null is accepted.
 */
#include "Main/Core/Manager.h"

namespace game {

void Manager::Initialize(const GameConfig*) {
  _isInitialized = true;
}

}  // namespace game
