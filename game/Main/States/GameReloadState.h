#pragma once
// Rebuilds the whole game: every service is disposed and made anew by the
// start object, and the flow starts again at the agreement state, on
// whatever profile is now stored. After a language change, another account's
// progress, or a deleted progress.
//
// Injected: GameStartBehaviour, GameView.
#include "Main/Core/GameState.h"
#include "Main/Core/Inject.h"
#include "Main/UI/GameView.h"
#include "engine/Runtime/Routine.h"

namespace game {

class GameStartBehaviour;

class GameReloadState : public GameState {
 public:
  using GameState::Initialize;
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(GameState, &GameReloadState::_gameStartBehaviour, &GameReloadState::_gameView)

  GameStartBehaviour* _gameStartBehaviour = nullptr;
  GameView* _gameView = nullptr;

 private:
  static engine::Routine Reload(GameStartBehaviour* start);
};

}  // namespace game

#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameReloadState, "Game.States.GameReloadState")
PD_REGISTER_STATE(game::GameReloadState)
