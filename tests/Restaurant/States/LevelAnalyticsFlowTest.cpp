// A level through the game flow with the analytics services installed: the
// level's own module reports the start once the start bar ends, and goes with
// the level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/FacebookManager/FacebookManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/SingularSDKManager/SingularSDKManager.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Restaurant/Level/Modules/Analytics/GameAnalyticModule.h"
#include "Restaurant/Support/LevelStateHarness.h"
#include "engine/Analytics/AnalyticsService.h"

namespace game::test {
namespace {

// Plays the first level with the analytics services installed and checks which events reach the
// process-wide analytics service. SetUp installs and initializes the services on top of the
// harness context, the level's start bar then runs out in simulated time, and Names reads back the
// recorded events. Because the analytics service is a shared default instance, it is reset on both
// sides of a test so that events do not leak between tests.
class LevelAnalyticsFlow : public LevelStateHarness {
 protected:
  void SetUp() override {
    LevelStateHarness::SetUp();
    engine::AnalyticsService::ResetDefaultInstance();
    auto store = std::make_shared<ExtendedStorageManager>();
    auto map = std::make_shared<MapManager>();
    analytics = std::make_shared<AnalyticManager>();
    session = std::make_shared<SessionManager>();
    context->Install(store, map, analytics, session, std::make_shared<FacebookManager>(),
                     std::make_shared<PaymentManager>(), std::make_shared<LiveOpsManager>(),
                     std::make_shared<SingularSDKManager>());
    // The same store and map objects are installed again under the interfaces they serve, so a
    // lookup by either type reaches one shared state.
    context->InstallByType<StorageManager>(store);
    context->InstallByType<ICurrentCoinsProvider>(map);
    context->InstallByType<ICoinsConverter>(map);
    context->InstallByType<ICurrentLevelProvider>(context->GetShared<UserManager>());
    // Injection runs once everything above is installed and before any Initialize, so the four
    // services can find each other when they start up.
    for (IInjectable* service :
         std::initializer_list<IInjectable*>{store.get(), map.get(), analytics.get(), session.get()})
      context->Get<Injector>()->Inject(service);
    store->Initialize(&config);
    map->Initialize(&config);
    analytics->Initialize();
    session->Initialize();
  }
  void TearDown() override {
    // The level goes first, so anything it reports while closing is wiped by the reset after it.
    LevelStateHarness::TearDown();
    engine::AnalyticsService::ResetDefaultInstance();
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& event : engine::AnalyticsService::DefaultInstance().RecentEvents())
      names.push_back(event.name);
    return names;
  }

  std::shared_ptr<AnalyticManager> analytics;
  std::shared_ptr<SessionManager> session;
};

TEST_F(LevelAnalyticsFlow, TheLevelsModuleReportsTheStartOnceTheStartBarEndsAndGoesWithTheLevel) {
  RestaurantGamePlayState* level = Play(FirstLevel());
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(Names(), std::vector<std::string>{});
  Seconds(4.5);
  // 4.5 simulated seconds outlast the start bar; the list was empty just before, so the event
  // belongs to the bar's end and not to loading.
  EXPECT_EQ(Names(), std::vector<std::string>{"level_start"});
  EXPECT_EQ(engine::AnalyticsService::DefaultInstance().RecentEvents().back().parameters.at(0).value,
            (engine::AnalyticsService::Parameter::Text("current_level", "0").value));

  // Raises the count above zero, so the check after leaving can tell a reset from a count that was
  // untouched.
  session->AddBoostersCount();
  Leave();
  EXPECT_EQ(session->BoosterCount(), 0) << "leaving the level zeroes the booster count";
  // A coin change after the level has gone must add no event: the list still holds the single
  // level_start.
  context->Get<StorageManager>()->AddCoins(EntityType::CoinsUSA, 10);
  EXPECT_EQ(Names(), std::vector<std::string>{"level_start"});
}

}  // namespace
}  // namespace game::test
