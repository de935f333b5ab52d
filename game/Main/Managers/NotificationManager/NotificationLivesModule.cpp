/*
 * Turns each change of the lives count into a fresh Lives reminder. Initialize subscribes and
 * Dispose unsubscribes, with _isSubscribed keeping the two paired; neither touches a reminder that
 * is already scheduled.
 */
#include "Main/Managers/NotificationManager/NotificationLivesModule.h"

#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/NotificationManager/NotificationManager.h"

namespace game {

void NotificationLivesModule::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&NotificationLivesModule::_livesManager, &NotificationLivesModule::_notificationManager,
                &NotificationLivesModule::_gameConfig);
}

void NotificationLivesModule::Initialize() {
  // The handler uses all three services unchecked, so it is subscribed only when each is present.
  if (_isSubscribed || _livesManager == nullptr || _notificationManager == nullptr || _gameConfig == nullptr) return;
  _livesManager->LIVES_COUNT_CHANGED.Add({this, &NotificationLivesModule::OnLivesCountChanged});
  _isSubscribed = true;
}

void NotificationLivesModule::Dispose() {
  if (_isSubscribed) _livesManager->LIVES_COUNT_CHANGED.Remove({this, &NotificationLivesModule::OnLivesCountChanged});
  _isSubscribed = false;
}

void NotificationLivesModule::OnLivesCountChanged(int count) {
  (void)count;
  const double respawn = _gameConfig->GetValue(GameParam::LifeRespawnTime);
  const int max = static_cast<int>(_gameConfig->GetValue(GameParam::MaxLives));
  _notificationManager->DeleteNotificationChannel(static_cast<int>(NotificationChannel::Lives), "Lives");
  // Works from the manager's own count, not the event's argument; with full lives the cancel above
  // is all that happens.
  const int missing = max - _livesManager->Count();
  if (missing <= 0) return;
  // The respawn time is in seconds and AddMinutes takes minutes: 1800 s with two lives missing
  // gives 1800 / 60 * 2 = 60 minutes.
  _notificationManager->SendNotification(NotificationChannel::Lives,
                                         DateTimeVariables::Now().AddMinutes(respawn / kSeconds * missing));
}

}  // namespace game
