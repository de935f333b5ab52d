#pragma once
// The helping hand: once chosen it serves about one dish per half second by
// itself. Each tick (not paused, level running) it takes the first plate of
// each kitchen that an open order wants, then asks each kitchen with drink
// makers to hand over a ready drink; every dish served, by anyone, restarts
// its half-second wait, so a serve in one kitchen makes the kitchens after
// it wait. Above time scale 1 the wait is ignored. It never takes food from
// the cookers: the kitchens' own tools serve on AUTO_COMPLETE_DISH.
//
// Injected: GameManager, Timer.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class GameManager;
class Timer;

class HelpingHandModule : public Module<> {
 public:
  // Seconds of waiting after each served dish.
  static constexpr float kDelayDuration = 0.5f;

  void Initialize() override;
  void Dispose() override;

  bool IsActive() const { return _isActivateHelpingHand; }

 protected:
  PD_INJECT(IInjectable, &HelpingHandModule::_gameManager, &HelpingHandModule::_timer)

  virtual void OnPOST_TICK();
  virtual void OnBoosterSelected(BoosterType booster);

  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  // The wait left; it has no lower bound.
  float _time = 0;
  bool _isActivateHelpingHand = false;

 private:
  void OnDishComplete(int orderIndex, int dishIndex);
  bool IsWaiting() const;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::HelpingHandModule, "Game.Restaurant.HelpingHandModule")
