#pragma once
// The device's local notifications, as the game sees them: channels,
// notifications scheduled by explicit id (a new one replaces the one with
// its id), cancelling by id, and the notification permission. There is no
// such service on this machine: this stand-in keeps the schedule in memory
// and in "Notifications.json" in the persistent folder, so it outlives the
// app as the device's would; nothing ever fires. The permission is not
// granted at first; a request is answered at once as scripted (granted by
// default) and the answer is kept with the schedule.
//
//   engine::LocalNotifications::RegisterChannel({"Lives", "Lives", "Lives"});
//   engine::LocalNotifications::Schedule({0, "Lives", title, text, fireTime, "game_icon_small", "game_icon_large"});
//   engine::LocalNotifications::Cancel(0);
//
// Tests read the schedule and script the answer. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/Notifications/LocalNotification.h"
#include "engine/Notifications/NotificationChannelInfo.h"

namespace engine {

class LocalNotifications {
 public:
  static constexpr const char* kFileName = "Notifications.json";
  static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

  static void RegisterChannel(const NotificationChannelInfo& channel);
  static std::vector<NotificationChannelInfo> Channels();
  static void Schedule(const LocalNotification& notification);
  static void Cancel(int id);
  static std::vector<LocalNotification> Scheduled();
  static std::optional<LocalNotification> Find(int id);

  static bool HasPermission(const std::string& permission);
  static void RequestPermission(const std::string& permission);

  // --- The stand-in's controls ---
  // The answer to the next requests (true: granted).
  static void SetPermissionAnswer(bool isGranted);
  static int PermissionRequestCount();
  // Forgets the memory (the file stays): the next call reads the file, as
  // a new start of the app would.
  static void Reset();
};

}  // namespace engine
