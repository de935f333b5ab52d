/*
 * Adds up fixed-step time on the timer's tick and raises a slow-start event for each mark reached.
 * Neither Initialize nor Dispose calls the base version, so the two stay balanced.
 */
#include "Main/Managers/AnalyticManager/CheckSlowAnalyticModule.h"

#include "Main/Core/Callback.h"
#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "engine/Runtime/Time.h"

namespace game {

void CheckSlowAnalyticModule::Initialize() {
  if (_timer != nullptr) _timer->FIXED_TICK.Add({this, &CheckSlowAnalyticModule::OnFixedTick});
}

void CheckSlowAnalyticModule::Dispose() {
  StopSlowStartCheck();
}

void CheckSlowAnalyticModule::StopSlowStartCheck() {
  if (_timer != nullptr) _timer->FIXED_TICK.Remove({this, &CheckSlowAnalyticModule::OnFixedTick});
}

void CheckSlowAnalyticModule::OnFixedTick() {
  _time += engine::Time::FixedDeltaTime();
  // Walks backwards so that erasing a mark does not shift those still to be visited. If one step
  // carries the time past both marks, 30 is raised before 15.
  for (size_t i = _numbersSlowSeconds.size(); i-- > 0;) {
    const int mark = _numbersSlowSeconds[i];
    if (_time < static_cast<float>(mark)) continue;
    // Erased before the null check, so a mark reached without an analytics service is used up, not
    // retried.
    _numbersSlowSeconds.erase(_numbersSlowSeconds.begin() + static_cast<std::ptrdiff_t>(i));
    if (_analyticManager == nullptr) continue;
    if (_sessionManager == nullptr || _sessionManager->CountSession() == 0) {
      _analyticManager->EventSlowStartFirstOpen(mark);
    } else {
      _analyticManager->EventSlowStartSecondOpen(mark);
    }
  }
}

}  // namespace game
