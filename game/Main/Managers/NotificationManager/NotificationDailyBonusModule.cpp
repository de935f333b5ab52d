/*
 * Ties the DailyBonus reminder to the harvest timer's collect event. Initialize looks the timer
 * up, subscribes UpdateNotification and runs it once, so the first pass and each later collect
 * share one path.
 */
#include "Main/Managers/NotificationManager/NotificationDailyBonusModule.h"

#include "Main/Core/Context.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Managers/NotificationManager/IHarvestTimer.h"
#include "Main/Managers/NotificationManager/NotificationManager.h"

namespace game {

void NotificationDailyBonusModule::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&NotificationDailyBonusModule::_notificationManager, &NotificationDailyBonusModule::_context);
}

void NotificationDailyBonusModule::Initialize() {
  if (_notificationManager == nullptr) return;
  // The null check on _harvest keeps a second Initialize from subscribing twice; it then only
  // refreshes the reminder.
  if (_harvest == nullptr && _context != nullptr && _context->Contains<IHarvestTimer>()) {
    _harvest = _context->Get<IHarvestTimer>();
    _harvest->CollectEvent().Add({this, &NotificationDailyBonusModule::UpdateNotification});
  }
  UpdateNotification();
}

void NotificationDailyBonusModule::Dispose() {
  // A non-null _harvest doubles as the mark of a live subscription. A scheduled reminder stays
  // pending after this.
  if (_harvest != nullptr) _harvest->CollectEvent().Remove({this, &NotificationDailyBonusModule::UpdateNotification});
  _harvest = nullptr;
}

void NotificationDailyBonusModule::UpdateNotification() {
  // Cancelling comes before the checks, so an early return leaves no outdated reminder behind.
  _notificationManager->DeleteNotificationChannel(static_cast<int>(NotificationChannel::DailyBonus), "Apple tree");
  if (_harvest == nullptr || !_harvest->IsAvailable()) return;
  const engine::TimeSpan toReady = _harvest->TimeToReady();
  if (toReady.TotalSeconds() > 0.0)
    _notificationManager->SendNotification(NotificationChannel::DailyBonus, DateTimeVariables::Now() + toReady);
}

}  // namespace game
