#pragma once
// The timed burn proofer, and the clock of every timed booster: from the
// moment the level's modules start it counts GameManager's timed-booster
// duration down over unpaused frames (scaled frame time) and keeps the
// level's TemporaryBoosterFactor at the share left, whether or not a timed
// booster was chosen. When the clock is out (and the permanent burn proofer
// was not chosen too) the level's burn proofing ends: food already on a slot
// stays burn-proof until taken off, food put on later can burn.
//
// Injected: GameManager, Timer.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class GameManager;
class Timer;

class BurnProoferTemporaryModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(IInjectable, &BurnProoferTemporaryModule::_gameManager, &BurnProoferTemporaryModule::_timer)

 private:
  void OnPostTick();
  void OnBoosterSelected(BoosterType booster);

  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  float _time = 0;
  bool _isUsed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BurnProoferTemporaryModule, "Game.Restaurant.BurnProoferTemporaryModule")
