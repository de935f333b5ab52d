#pragma once
// The timed instant cook: instant cooking while the level's timed-booster
// clock runs. At its end (unless the permanent instant cook was chosen too)
// cooking takes time again: the level's CookingFactor goes back to 1 and
// every cooking slot's cook time becomes the configured FireTimerTime (the
// parameter that also sets the fire warning, whatever the tool's own cook
// time); drink makers keep their countdowns and new drinks take their full
// time.
//
// Injected: GameManager, Timer, GameConfig.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class GameConfig;
class GameManager;
class Timer;

class InstantCookTemporaryModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(IInjectable, &InstantCookTemporaryModule::_gameManager, &InstantCookTemporaryModule::_timer,
            &InstantCookTemporaryModule::_gameConfig)

 private:
  void OnPostTick();
  void OnBoosterSelected(BoosterType booster);

  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  const GameConfig* _gameConfig = nullptr;
  bool _isUsed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::InstantCookTemporaryModule, "Game.Restaurant.InstantCookTemporaryModule")
