#pragma once
// The game's local notifications over the device's service
// (engine/Notifications): one per channel (NotificationChannel), sent with
// the channel's value as its explicit id, its localised title and text and
// the game's two icons; a new one replaces the channel's old one. Installed
// under INotificationPermission too: the level asks for the permission
// after the win that first makes reminders worth having.
//
//   _notifications->SendNotification(NotificationChannel::Lives, now + engine::TimeSpan(0, 30, 0));
//   _notifications->DeleteNotificationChannel(0, "Lives");
//
// Logs on Notification "Send new notification - {channel} time - {time}"
// (the time as the profile writes dates) and "Delete - {id}. Type - {type}".
// Injected: LocalizationManager. Main thread only.
#include <string>

#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Managers/NotificationManager/INotificationPermission.h"
#include "Main/Managers/NotificationManager/NotificationChannel.h"
#include "engine/Core/DateTime.h"

namespace game {

class LocalizationManager;

class NotificationManager : public Manager, public INotificationPermission {
 public:
  static constexpr const char* kLivesTitle = "notification_lives_title";
  static constexpr const char* kLivesDescription = "notification_lives_description";
  static constexpr const char* kDailyBonusTitle = "notification_daily_bonus_title";
  static constexpr const char* kDailyBonusDescription = "notification_daily_bonus_description";
  static constexpr const char* kSmallIcon = "game_icon_small";
  static constexpr const char* kLargeIcon = "game_icon_large";
  static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  // Asks for the permission when it is not granted yet.
  void RequestPermission() override;
  void SendNotification(NotificationChannel channel, engine::DateTime timeToShow);
  void DeleteNotificationChannel(int id, const std::string& deleteType);
  void RegisterChannel(const std::string& id);

 protected:
  void CollectInjectFields(Inject& inject) const override;

  LocalizationManager* _localizationManager = nullptr;

 private:
  std::string Text(const char* key) const;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NotificationManager, "Game.Managers.NotificationManager")
