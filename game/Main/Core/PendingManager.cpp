/*
 * Runs the base manager's initialisation first, then logs the operation name.
 */
#include "Main/Core/PendingManager.h"

namespace game {

void PendingManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  LogPending("Initialize");
}

}  // namespace game
