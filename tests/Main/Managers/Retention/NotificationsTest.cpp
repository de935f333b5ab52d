// The game's local notifications: the lives reminder kept up to date while
// its module runs, the daily-bonus reminder without a tree, the permission
// asked only while not granted, and the schedule across a restart.
#include "Main/Managers/NotificationManager/NotificationManager.h"

#include <gtest/gtest.h>

#include "Main/Managers/Data/JsonText.h"
#include "Main/Managers/NotificationManager/IHarvestTimer.h"
#include "Main/Managers/NotificationManager/NotificationDailyBonusModule.h"
#include "Main/Managers/NotificationManager/NotificationLivesModule.h"
#include "Main/Managers/Retention/RetentionFixture.h"
#include "engine/Notifications/LocalNotifications.h"

namespace retentiontest {
namespace {

using engine::LocalNotifications;

class NotificationsTest : public RetentionFixture {
 protected:
  void SetUp() override {
    RetentionFixture::SetUp();
    LocalNotifications::Reset();
  }
  void TearDown() override {
    // Modules go first, while the services they listen to still exist, because Dispose is where
    // they take their listeners off.
    for (auto& module : _modules) module->Dispose();
    _modules.clear();
    notifications.reset();
    LocalNotifications::Reset();
    RetentionFixture::TearDown();
  }
  // Call this before Run: the modules get their services from the context that is filled here. The
  // manager is injected before Initialize, as in Run.
  void LaunchNotifications() {
    Launch();
    notifications = std::make_shared<game::NotificationManager>();
    _context->Install(notifications);
    _context->Get<game::Injector>()->Inject(notifications.get());
    notifications->Initialize(_config);
  }
  // Injects before Initialize because a module may schedule or cancel a reminder during Initialize
  // already. Keeping it in _modules lets it go on listening until it is disposed.
  template <class TModule>
  void Run() {
    auto module = std::make_shared<TModule>();
    _context->Get<game::Injector>()->Inject(module.get());
    module->Initialize();
    _modules.push_back(module);
  }
  std::shared_ptr<game::NotificationManager> notifications;
  std::vector<std::shared_ptr<game::Module<>>> _modules;
};

// 1800 s a life, at most 5 (the sample).
TEST_F(NotificationsTest, LivesReminderFollowsTheCount) {
  LaunchNotifications();
  // The times below count from full lives, so any other start would make them wrong.
  ASSERT_EQ(lives->Count(), 5);
  Run<game::NotificationLivesModule>();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());  // nothing at the start

  // Fire times are compared exactly with this one reading, which relies on the game clock standing
  // still during the test.
  const engine::DateTime now = game::DateTimeVariables::Now();
  lives->Spend();
  auto scheduled = LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].id, 0);
  EXPECT_EQ(scheduled[0].channel, "Lives");
  // One life is missing, and one life takes 1800 s, so the lives are full in 30 minutes.
  EXPECT_EQ(scheduled[0].fireTime, now.AddMinutes(30));
  EXPECT_EQ(scheduled[0].title, "Your lives are full!");
  EXPECT_EQ(scheduled[0].text, "The kitchen is waiting: come back and cook!");
  EXPECT_EQ(scheduled[0].smallIcon, "game_icon_small");
  EXPECT_EQ(scheduled[0].largeIcon, "game_icon_large");
  // Delete lines are expected although nothing was scheduled before: id 0 is cancelled without
  // asking whether it is there.
  EXPECT_TRUE(Logged("Delete - 0. Type - Lives"));
  EXPECT_TRUE(Logged("Delete - 0. Type - Always"));
  EXPECT_TRUE(Logged("Send new notification - Lives time - " + game::JsonText::DateTimeText(now.AddMinutes(30))));

  lives->Spend();
  scheduled = LocalNotifications::Scheduled();
  // Two missing lives make 2 x 30 = 60 minutes. The size stays 1 because the new reminder takes
  // the place of the old one under the same id.
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].fireTime, now.AddMinutes(60));

  // The schedule outlives the app.
  LocalNotifications::Reset();
  EXPECT_EQ(LocalNotifications::Find(0)->fireTime, now.AddMinutes(60));

  // One life back leaves 30 minutes. The next one fills the count, so there is nothing left to
  // remind of and the reminder is removed.
  lives->Add();
  EXPECT_EQ(LocalNotifications::Find(0)->fireTime, now.AddMinutes(30));
  lives->Add();
  EXPECT_EQ(lives->Count(), 5);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(NotificationsTest, DailyBonusReminderWithoutATreeOnlyCancels) {
  LaunchNotifications();
  // Puts a reminder in place by hand, so that the module has something to cancel; otherwise the
  // empty result below would prove nothing.
  notifications->SendNotification(game::NotificationChannel::DailyBonus, game::DateTimeVariables::Now().AddHours(3));
  EXPECT_EQ(LocalNotifications::Find(1)->title, "Your daily bonus is ready!");
  Run<game::NotificationDailyBonusModule>();
  EXPECT_TRUE(Logged("Delete - 1. Type - Apple tree"));
  EXPECT_FALSE(LocalNotifications::Find(1).has_value());
}

// A tree that grows: the reminder follows its harvest, at the start and at
// every collect.
class HarvestDouble : public game::IHarvestTimer {
 public:
  bool IsAvailable() const override { return available; }
  engine::TimeSpan TimeToReady() const override { return toReady; }
  game::OneListener<>& CollectEvent() override { return COLLECT; }
  // Open to the tests, which change the two values below and then fire this event to make the
  // module read them again.
  game::OneListener<> COLLECT;
  bool available = true;
  engine::TimeSpan toReady = engine::TimeSpan::FromHours(8);
};

TEST_F(NotificationsTest, DailyBonusReminderFollowsTheHarvest) {
  LaunchNotifications();
  auto tree = std::make_shared<HarvestDouble>();
  // Has to come before Run, since the module is injected there and would otherwise find no tree.
  _context->InstallByType<game::IHarvestTimer>(tree);
  const engine::DateTime now = game::DateTimeVariables::Now();
  Run<game::NotificationDailyBonusModule>();
  ASSERT_TRUE(LocalNotifications::Find(1).has_value());
  // This one comes from Initialize alone; no collect has happened yet.
  EXPECT_EQ(LocalNotifications::Find(1)->fireTime, now + engine::TimeSpan::FromHours(8));
  EXPECT_EQ(LocalNotifications::Find(1)->channel, "DailyBonus");
  tree->toReady = engine::TimeSpan::FromHours(2);
  tree->COLLECT.Invoke();
  EXPECT_EQ(LocalNotifications::Find(1)->fireTime, now + engine::TimeSpan::FromHours(2));
  // With no time left there is no later moment to fire at, so the pending reminder is cancelled.
  tree->toReady = engine::TimeSpan::Zero();  // ready already
  tree->COLLECT.Invoke();
  EXPECT_FALSE(LocalNotifications::Find(1).has_value());
  // An hour is left again, so only the missing availability can keep the reminder away here.
  tree->toReady = engine::TimeSpan::FromHours(1);
  tree->available = false;
  tree->COLLECT.Invoke();
  EXPECT_FALSE(LocalNotifications::Find(1).has_value());
  // Disposed ahead of TearDown to see that the listener is really taken off. Clearing the list
  // keeps TearDown from disposing the module a second time.
  for (auto& module : _modules) module->Dispose();
  _modules.clear();
  EXPECT_EQ(tree->COLLECT.Count(), 0);
}

TEST_F(NotificationsTest, PermissionAskedOnlyWhileNotGranted) {
  LaunchNotifications();
  game::INotificationPermission& permission = *notifications;
  permission.RequestPermission();
  EXPECT_EQ(LocalNotifications::PermissionRequestCount(), 1);
  EXPECT_TRUE(LocalNotifications::HasPermission(game::NotificationManager::kPermission));
  // The first request was granted, so this one must stop at the permission check and leave the
  // count at 1.
  permission.RequestPermission();
  EXPECT_EQ(LocalNotifications::PermissionRequestCount(), 1);
}

}  // namespace
}  // namespace retentiontest
