#pragma once
// A tap effect where each finger first touches the screen, however long it
// is held: one TapEffect at the touch's point on the effect camera (z 0). A
// finger's id is forgotten in the first frame it is no longer reported.
// Runs on POST_TICK. The level's variant adds its click sound through
// OnTouchBegan.
//
// Injected: Timer, InputManager, GameView, EffectManager.
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "engine/Math/Vector3.h"

namespace game {

class EffectManager;
class GameView;
class InputManager;
class Timer;

class TapEffectLobbyModule : public Module<> {
 public:
  TapEffectLobbyModule();
  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;
  // After the effect of a new touch, at its world point.
  virtual void OnTouchBegan(const engine::Vector3& point) { (void)point; }

  Timer* _timer = nullptr;
  InputManager* _inputManager = nullptr;
  GameView* _gameView = nullptr;
  EffectManager* _effectManager = nullptr;

 private:
  void OnPostTick();

  // The touch ids already seen, and the scratch copy of one pass.
  std::vector<int> _pressedIdsMap;
  std::vector<int> _keys;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TapEffectLobbyModule, "Game.Lobby.TapEffectLobbyModule")
