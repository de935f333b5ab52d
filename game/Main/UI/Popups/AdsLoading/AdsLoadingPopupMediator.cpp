/*
 * Times the popup out by comparing clock readings on a repeating tick, not with one delayed call.
 * Show notes the opening time and subscribes, each tick measures the time passed, and Hide
 * unsubscribes and clears the view's model.
 */
#include "Main/UI/Popups/AdsLoading/AdsLoadingPopupMediator.h"

#include <memory>

#include "Main/Core/Timer.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"

namespace game {

void AdsLoadingPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<AdsLoadingPopupView>::CollectInjectFields(inject);
  inject.Fields(&AdsLoadingPopupMediator::_dateTimeManager, &AdsLoadingPopupMediator::_timer);
}

void AdsLoadingPopupMediator::Show() {
  if (_dateTimeManager != nullptr) _timeEnter = _dateTimeManager->Now();
  if (AdsLoadingPopupView* view = View()) view->SetModel(std::make_shared<AdsLoadingModel>());
  // The flag keeps a second Show without a Hide from adding the handler twice.
  if (_timer != nullptr && !_subscribed) {
    _timer->ONE_SECOND_TICK.Add({this, &AdsLoadingPopupMediator::OnOneSecondTick});
    _subscribed = true;
  }
}

void AdsLoadingPopupMediator::Hide() {
  if (_subscribed && _timer != nullptr) _timer->ONE_SECOND_TICK.Remove({this, &AdsLoadingPopupMediator::OnOneSecondTick});
  _subscribed = false;
  if (AdsLoadingPopupView* view = View()) view->SetModel(nullptr);
}

void AdsLoadingPopupMediator::OnOneSecondTick() {
  if (_dateTimeManager == nullptr) return;
  // Checked only on ticks: at 29.4 s the popup stays, at the next tick, 30.4 s, it closes.
  if ((_dateTimeManager->Now() - _timeEnter).TotalSeconds() >= kDuration) CloseThis();
}

}  // namespace game
