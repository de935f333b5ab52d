/*
 * Translates a channel and a time into calls on the device's notification service.
 * SendNotification cancels the channel's pending notice, registers the channel and schedules the
 * new notice, while the feature modules decide when that happens. The numeric enum value links
 * scheduling and cancelling, so both must use the same one.
 */
#include "Main/Managers/NotificationManager/NotificationManager.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/Data/JsonText.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "engine/Notifications/LocalNotifications.h"

namespace game {

void NotificationManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&NotificationManager::_localizationManager);
}

void NotificationManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
}

void NotificationManager::RequestPermission() {
  if (!engine::LocalNotifications::HasPermission(kPermission))
    engine::LocalNotifications::RequestPermission(kPermission);
}

std::string NotificationManager::Text(const char* key) const {
  // Without a localization manager the key itself becomes the visible text.
  return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
}

void NotificationManager::SendNotification(NotificationChannel channel, engine::DateTime timeToShow) {
  const int id = static_cast<int>(channel);
  const std::string name = engine::EnumName(channel);
  // Callers that cancelled beforehand get a second "Delete" line in the log, this one with the
  // type "Always".
  DeleteNotificationChannel(id, "Always");
  Log::Info(Channel::Notification,
            "Send new notification - " + name + " time - " + JsonText::DateTimeText(timeToShow));
  // Android 8 and later drop a notification whose channel does not exist, so registration precedes
  // scheduling.
  RegisterChannel(name);
  // Any channel other than Lives gets the daily-bonus texts, so a new enum value needs its own
  // case here.
  const bool isLives = channel == NotificationChannel::Lives;
  engine::LocalNotifications::Schedule({id, name, Text(isLives ? kLivesTitle : kDailyBonusTitle),
                                        Text(isLives ? kLivesDescription : kDailyBonusDescription), timeToShow,
                                        kSmallIcon, kLargeIcon});
}

void NotificationManager::DeleteNotificationChannel(int id, const std::string& deleteType) {
  Log::Info(Channel::Notification, "Delete - " + std::to_string(id) + ". Type - " + deleteType);
  engine::LocalNotifications::Cancel(id);
}

void NotificationManager::RegisterChannel(const std::string& id) {
  engine::LocalNotifications::RegisterChannel({id, id, id, engine::NotificationChannelInfo::kDefaultImportance});
}

}  // namespace game
