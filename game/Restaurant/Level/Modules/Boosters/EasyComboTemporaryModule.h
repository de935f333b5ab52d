#pragma once
// The timed easy combo: the four-second combo window while the level's
// timed-booster clock runs; at its end (unless the permanent easy combo was
// chosen too) the window goes back to the configured ComboTimer and the
// booster leaves the level's choice.
//
// Injected: GameManager, Timer, GameConfig.
#include "Restaurant/Level/Modules/Boosters/EasyComboModule.h"

namespace game {

class GameConfig;
class Timer;

class EasyComboTemporaryModule : public EasyComboModule {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(EasyComboModule, &EasyComboTemporaryModule::_timer, &EasyComboTemporaryModule::_gameConfig)

  void OnBoosterSelected(BoosterType booster) override;

 private:
  void OnPostTick();

  Timer* _timer = nullptr;
  const GameConfig* _gameConfig = nullptr;
  bool _isUsed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EasyComboTemporaryModule, "Game.Restaurant.EasyComboTemporaryModule")
