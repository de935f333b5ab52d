/*
 * Reports the play date and the session number as soon as the module is initialised, after
 * starting the slow-start check.
 */
#include "Main/Managers/AnalyticManager/InitializeAnalyticModule.h"

#include <algorithm>

#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/SingularSDKManager/SingularSDKManager.h"

namespace game {

void InitializeAnalyticModule::Initialize() {
  CheckSlowAnalyticModule::Initialize();
  // The slow-start check is already subscribed here, so it runs even when this returns.
  if (_sessionManager == nullptr || _analyticManager == nullptr) return;
  // 0 on the first play date.
  const int day = _sessionManager->UniqDatesPlayerEnterGameCount() - 1;
  if (day <= kMaxDays) _analyticManager->EventDay(day, Level());
  // A count of 4 play dates gives day 3, which goes to both services; day 2 goes to the analytics
  // only.
  if (_singularSDKManager != nullptr &&
      std::find(_singularsDays.begin(), _singularsDays.end(), day) != _singularsDays.end()) {
    _singularSDKManager->SendEventDay(day);
  }
  // The ordinal of the running session.
  const int session = _sessionManager->CountSession() + 1;
  if (std::find(_numbersSessions.begin(), _numbersSessions.end(), session) != _numbersSessions.end()) {
    _analyticManager->EventOpenSession(session);
  }
}

}  // namespace game
