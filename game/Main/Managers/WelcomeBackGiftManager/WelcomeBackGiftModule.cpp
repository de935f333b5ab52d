/*
 * Binds the lobby's one-second tick to the welcome-back manager, so that the stored last sighting
 * is rewritten about once an hour instead of every second.
 */
#include "Main/Managers/WelcomeBackGiftManager/WelcomeBackGiftModule.h"

#include "Main/Core/Timer.h"
#include "Main/Managers/WelcomeBackGiftManager/WelcomeBackGiftManager.h"

namespace game {

void WelcomeBackGiftModule::CollectInjectFields(Inject& inject) const {
  inject.Fields(&WelcomeBackGiftModule::_timer, &WelcomeBackGiftModule::_welcomeBackGiftManager);
}

void WelcomeBackGiftModule::Initialize() {
  // A second call adds no second handler; without a timer nothing is subscribed and Dispose has
  // nothing to remove.
  if (_timer == nullptr || _isSubscribed) return;
  _timer->ONE_SECOND_TICK.Add({this, &WelcomeBackGiftModule::OnOneSecondTick});
  _isSubscribed = true;
}

void WelcomeBackGiftModule::Dispose() {
  if (_isSubscribed && _timer != nullptr) _timer->ONE_SECOND_TICK.Remove({this, &WelcomeBackGiftModule::OnOneSecondTick});
  _isSubscribed = false;
}

void WelcomeBackGiftModule::OnOneSecondTick() {
  // At 0.99 hours nothing happens; at 1.0 the sighting moves to now.
  if (_welcomeBackGiftManager != nullptr && _welcomeBackGiftManager->GetTotalHours() >= kHoursToUpdate)
    _welcomeBackGiftManager->SetTime();
}

}  // namespace game
