// The local-notification stand-in: one notification per id, cancelling,
// the channels, the permission as scripted, and a schedule that outlives
// the app in the persistent folder.
#include "engine/Notifications/LocalNotifications.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace {

using engine::LocalNotifications;

// The notification store is static, so each test gets an emptied folder named after the process
// id, and the store is reset both before and after it. The folder is set before the first reset,
// and the final reset comes before the paths are restored.
class LocalNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _folder = std::filesystem::temp_directory_path() / ("pd_notifications_" + std::to_string(::getpid()));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    engine::Paths::SetPersistentFolder(_folder.string());
    LocalNotifications::Reset();
  }
  void TearDown() override {
    LocalNotifications::Reset();
    engine::Paths::Reset();
    std::filesystem::remove_all(_folder);
  }
  // Id 0 goes to the "Lives" channel and other ids to "DailyBonus"; only the hour of a fixed day
  // varies.
  static engine::LocalNotification At(int id, int hour, const char* title = "t") {
    return {id, id == 0 ? "Lives" : "DailyBonus", title, "x", engine::DateTime(2024, 5, 1, hour, 0, 0), "s", "l"};
  }
  std::filesystem::path _folder;
};

TEST_F(LocalNotificationsTest, OnePerIdAndItOutlivesTheApp) {
  LocalNotifications::RegisterChannel({"Lives", "Lives", "Lives"});
  LocalNotifications::Schedule(At(0, 10, "first"));
  // The same id replaces the earlier entry, so three calls leave two notifications.
  LocalNotifications::Schedule(At(0, 11, "second"));
  LocalNotifications::Schedule(At(1, 12));
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
  EXPECT_EQ(LocalNotifications::Find(0)->title, "second");
  LocalNotifications::Cancel(1);
  // Cancelling an id that was never scheduled does nothing.
  LocalNotifications::Cancel(7);
  EXPECT_FALSE(LocalNotifications::Find(1).has_value());
  EXPECT_TRUE(engine::Files::Exists(_folder.string() + "/Notifications.json"));

  LocalNotifications::Reset();  // a new start of the app
  const auto kept = LocalNotifications::Find(0);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->fireTime, engine::DateTime(2024, 5, 1, 11, 0, 0));
  EXPECT_EQ(kept->largeIcon, "l");
  ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
  // The channel was registered without an importance, so 3 is the default, and it is still there
  // after the restart.
  EXPECT_EQ(LocalNotifications::Channels()[0].importance, 3);
}

TEST_F(LocalNotificationsTest, PermissionAsScripted) {
  const char* permission = LocalNotifications::kPostNotifications;
  EXPECT_FALSE(LocalNotifications::HasPermission(permission));
  LocalNotifications::SetPermissionAnswer(false);
  LocalNotifications::RequestPermission(permission);
  EXPECT_FALSE(LocalNotifications::HasPermission(permission));
  LocalNotifications::SetPermissionAnswer(true);
  LocalNotifications::RequestPermission(permission);
  EXPECT_TRUE(LocalNotifications::HasPermission(permission));
  // The refused request counts as well as the granted one.
  EXPECT_EQ(LocalNotifications::PermissionRequestCount(), 2);
}

TEST_F(LocalNotificationsTest, UnreadableFileStartsEmpty) {
  // Written before the test's first query, so the store meets the broken JSON when it loads.
  ASSERT_TRUE(engine::Files::WriteAtomic(_folder.string() + "/Notifications.json", "{oops"));
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  LocalNotifications::Schedule(At(0, 10));
  LocalNotifications::Reset();
  // The new entry is found after a restart, so scheduling has replaced the broken file with a
  // readable one.
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
}

}  // namespace
