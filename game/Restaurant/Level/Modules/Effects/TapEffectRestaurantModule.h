#pragma once
// A tap effect where each finger first touches the screen, however long it
// is held, and the common click when that point hits no tappable kitchen
// object and no UI. A finger's id is forgotten in the first frame it is no
// longer reported. Runs on POST_TICK from the level's loading on.
//
// Injected: Timer, InputManager, GameView, EffectManager, AudioManager.
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"

namespace game {

class AudioManager;
class EffectManager;
class GameView;
class InputManager;
class Timer;

class TapEffectRestaurantModule : public Module<> {
 public:
  TapEffectRestaurantModule();

  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(IInjectable, &TapEffectRestaurantModule::_timer, &TapEffectRestaurantModule::_inputManager,
            &TapEffectRestaurantModule::_gameView, &TapEffectRestaurantModule::_effectManager,
            &TapEffectRestaurantModule::_audioManager)

 private:
  void CommonClickActivate();

  Timer* _timer = nullptr;
  InputManager* _inputManager = nullptr;
  GameView* _gameView = nullptr;
  EffectManager* _effectManager = nullptr;
  AudioManager* _audioManager = nullptr;
  // The touch ids already seen, and the scratch copy of one pass.
  std::vector<int> _pressedIdsMap;
  std::vector<int> _keys;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TapEffectRestaurantModule, "Game.Restaurant.TapEffectRestaurantModule")
