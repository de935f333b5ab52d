#pragma once
// The analytics of the authorization state: its slow-start marks until the
// cover window shows, and "low_performance" when the device's performance
// check reports a weak device.
//
// Injected: PerformanceManager, and the slow-start module's services.
#include "Main/Managers/AnalyticManager/CheckSlowAnalyticModule.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"

namespace game {

class AuthorizationAnalyticModule final : public CheckSlowAnalyticModule {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(CheckSlowAnalyticModule, &AuthorizationAnalyticModule::_performanceManager)

 private:
  void OnWindowOpen(WindowPopUp window);
  void OnPerformanceInitialized(bool isLowPerformance);

  PerformanceManager* _performanceManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AuthorizationAnalyticModule, "Game.Analytic.AuthorizationAnalyticModule")
