#pragma once
// Where a start-up that cannot get its configuration leads: the game
// switches to the configuration shipped with it, tells the player that it
// plays offline (once the fonts of the language are ready), and tries
// authorization again when that popup (or any window) closes.
//
// Injected: GameStateManager, GameView, OfflineModeManager, WindowManager,
// LocalizationManager, Timer (POST_TICK), GameConfig.
#include "Main/Config/GameConfig.h"
#include "Main/Core/GameState.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/UI/GameView.h"

namespace game {

class GameErrorState : public GameState {
 public:
  using GameState::Initialize;
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(GameState, &GameErrorState::_gameStateManager, &GameErrorState::_gameView,
            &GameErrorState::_offlineModeManager, &GameErrorState::_windowManager,
            &GameErrorState::_localizationManager, &GameErrorState::_timer, &GameErrorState::_gameConfig)

  GameStateManager* _gameStateManager = nullptr;
  GameView* _gameView = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;
  WindowManager* _windowManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  Timer* _timer = nullptr;
  GameConfig* _gameConfig = nullptr;

 private:
  void OnPostTick();
  void OnWindowPopupClose(WindowPopUp window);
};

}  // namespace game

#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameErrorState, "Game.States.GameErrorState")
PD_REGISTER_STATE(game::GameErrorState)
