/*
 * Adds two listeners to the base class's slow-start check: opening the cover window stops that
 * check, and a performance result marked low sends the low-performance event. The base is
 * initialised before the handlers are attached and disposed after they are removed, so they work
 * only while it is set up. A missing manager simply leaves out its part.
 */
#include "Main/Managers/AnalyticManager/AuthorizationAnalyticModule.h"

#include "Main/Core/Callback.h"
#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

void AuthorizationAnalyticModule::Initialize() {
  CheckSlowAnalyticModule::Initialize();
  if (_windowManager != nullptr) {
    _windowManager->WINDOW_POPUP_OPEN.Add({this, &AuthorizationAnalyticModule::OnWindowOpen});
  }
  if (_performanceManager != nullptr) {
    _performanceManager->INITIALIZED.Add({this, &AuthorizationAnalyticModule::OnPerformanceInitialized});
  }
}

void AuthorizationAnalyticModule::Dispose() {
  if (_performanceManager != nullptr) {
    _performanceManager->INITIALIZED.Remove({this, &AuthorizationAnalyticModule::OnPerformanceInitialized});
  }
  if (_windowManager != nullptr) {
    _windowManager->WINDOW_POPUP_OPEN.Remove({this, &AuthorizationAnalyticModule::OnWindowOpen});
  }
  CheckSlowAnalyticModule::Dispose();
}

void AuthorizationAnalyticModule::OnWindowOpen(WindowPopUp window) {
  // The cover window ends the start: no slow-start mark of this state after it.
  if (window == WindowPopUp::CoverWindow) StopSlowStartCheck();
}

void AuthorizationAnalyticModule::OnPerformanceInitialized(bool isLowPerformance) {
  // A normal result sends nothing, so the event counts low results only.
  if (isLowPerformance && _analyticManager != nullptr) _analyticManager->EventLowPerformance();
}

}  // namespace game
