#include "Main/States/GameReloadState.h"

#include "Main/Start/GameStartBehaviour.h"

namespace game {

void GameReloadState::Initialize() {
  _gameView->StopAllRoutines();
  // The routine's one step runs inside StartRoutine: the reload happens here.
  _gameView->StartRoutine(Reload(_gameStartBehaviour));
}

engine::Routine GameReloadState::Reload(GameStartBehaviour* start) {
  start->Reload();
  co_return;
}

void GameReloadState::Dispose() {
  _gameView->StopAllRoutines();
}

}  // namespace game
