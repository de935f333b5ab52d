/*
 * Takes the loading screen down before disposing the modules that run the level.
 */
#include "Main/States/GamePlayState.h"

namespace game {

void GamePlayState::Initialize() {
  GameLoadingState::Initialize();
}

void GamePlayState::Dispose() {
  GameLoadingState::Dispose();
  DisposeLevelModules();
}

}  // namespace game
