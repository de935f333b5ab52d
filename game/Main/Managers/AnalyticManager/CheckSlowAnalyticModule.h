#pragma once
// The slow-start marks of a boot state: while the state lasts, its module
// counts fixed-step time from its own creation and raises
// "slow_start_1st_open_{0}s" (first run) or "slow_start_2nd_open_plus_{0}s"
// (any later start) once for each of 15 and 30 seconds it reaches. The boot
// states' modules take none of the base module's subscriptions.
//
// Injected: Timer, and the base module's services.
#include <vector>

#include "Main/Core/Timer.h"
#include "Main/Managers/AnalyticManager/BaseAnalyticModule.h"

namespace game {

class CheckSlowAnalyticModule : public BaseAnalyticModule {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(BaseAnalyticModule, &CheckSlowAnalyticModule::_timer)

  void StopSlowStartCheck();

  Timer* _timer = nullptr;
  // Seconds of fixed-step time since the module was made.
  float _time = 0.0f;
  // The marks not yet reached, in seconds.
  std::vector<int> _numbersSlowSeconds{15, 30};

 private:
  void OnFixedTick();
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CheckSlowAnalyticModule, "Game.Analytic.CheckSlowAnalyticModule")
