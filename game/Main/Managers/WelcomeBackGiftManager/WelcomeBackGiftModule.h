#pragma once
// While the lobby is shown, keeps the time the player was last seen within
// an hour of now (checked once a second); levels do not move it.
//
// Injected: Timer, WelcomeBackGiftManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"

namespace game {

class Timer;
class WelcomeBackGiftManager;

class WelcomeBackGiftModule : public Module<> {
 public:
  static constexpr double kHoursToUpdate = 1.0;

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnOneSecondTick();

  Timer* _timer = nullptr;
  WelcomeBackGiftManager* _welcomeBackGiftManager = nullptr;
  bool _isSubscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WelcomeBackGiftModule, "Game.Managers.WelcomeBackGiftModule")
