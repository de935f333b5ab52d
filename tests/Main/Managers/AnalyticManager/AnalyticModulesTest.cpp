// The analytics modules of the boot states, the interstitial and the lobby:
// what each source event raises, in which order, and what a module leaves
// behind when its state is left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/AnalyticManager/AnalyticModuleFixture.h"
#include "Main/Managers/AnalyticManager/AuthorizationAnalyticModule.h"
#include "Main/Managers/AnalyticManager/InitializeAnalyticModule.h"
#include "Main/Managers/AnalyticManager/InterstitialAnalyticModule.h"
#include "Main/Managers/AnalyticManager/LobbyAnalyticModule.h"
#include "Main/Managers/AnalyticManager/UpdateAnalyticModule.h"
#include "Main/Managers/FacebookManager/LoginFacebookUserData.h"
#include "engine/Core/Files.h"
#include "engine/Device/Device.h"
#include "engine/Runtime/Time.h"

namespace analyticmoduletest {

using game::EntityType;
using game::PackId;
using game::WindowPopUp;
using Names_ = std::vector<std::string>;

// Seconds in a day; the start-by-start table waits this long between starts to move the play date
// on by one.
constexpr double kDay = 24 * 3600.0;

// Adds two helpers to the shared fixture: one drives the timer's fixed ticks by hand, the other
// builds the restaurant suffix that the revenue event names end in.
class AnalyticModulesTest : public AnalyticModuleFixture {
 protected:
  // Fixed steps of the engine's length.
  void FixedSeconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest whole step. Plain truncation could lose a
    // step when the division lands just under an integer, and the checks close to a mark, such as
    // 14.9 s against 15 s, depend on the count.
    const int steps = static_cast<int>(seconds / engine::Time::FixedDeltaTime() + 0.5);
    // The ticks are raised back to back, with no real waiting, and the helper itself does not move
    // engine::Clock.
    for (int i = 0; i < steps; ++i) _timer->FIXED_TICK.Invoke();
  }
  // Read from the user's current level info at the time of the call, so it has to be called after
  // StartAll has set the user up.
  std::string RestaurantNumber() const { return std::to_string(static_cast<int>(user->LevelInfo().Type)); }
};

// Time adds up over the calls: 14.9 s is just short of the first mark, 20 s is past 15, 31 s is
// past 30, and 91 s must add nothing more.
TEST_F(AnalyticModulesTest, ABootStateRaisesEachSlowStartMarkOnceAndTakesNoBaseSubscriptions) {
  StartAll();
  Add<game::UpdateAnalyticModule>();
  FixedSeconds(14.9);
  EXPECT_EQ(Names(), Names_{});
  FixedSeconds(5.1);
  EXPECT_EQ(Names(), Names_{"slow_start_1st_open_15s"}) << "a 20 s update state on a first run";
  FixedSeconds(11.0);
  EXPECT_EQ(Names(), (Names_{"slow_start_1st_open_15s", "slow_start_1st_open_30s"}));
  FixedSeconds(60.0);
  EXPECT_EQ(Names().size(), 2u) << "a mark is never raised twice";

  // The boot modules do not hear purchases, ads or gems.
  Clear();
  // On fresh payments this raises both the first-purchase and the ordinary purchase event, so the
  // empty list below covers the two of them.
  payments->Complete(Purchase(PackId::Gems100, 0.99f));
  ads->REWARDED_ADS_WATCHED.Invoke("level_failed");
  store->AddGems(5);
  EXPECT_EQ(Names(), Names_{});

  // A later start: each state's module counts from its own creation.
  StartAll();
  Add<game::InitializeAnalyticModule>();
  // Creating this module already raises its play-date and session events; they are dropped here so
  // that only the slow-start marks remain to compare.
  Clear();
  FixedSeconds(31.0);
  EXPECT_EQ(Names(), (Names_{"slow_start_2nd_open_plus_15s", "slow_start_2nd_open_plus_30s"}));
}

TEST_F(AnalyticModulesTest, TheAuthorizationModuleStopsItsMarksWhenTheCoverOpensAndReportsAWeakDevice) {
  StartAll();
  // The local pointer keeps the module object alive past DisposeAll, so the silence checked at the
  // end comes from its disposal and not from its destruction.
  auto module = Add<game::AuthorizationAnalyticModule>();
  FixedSeconds(10.0);
  // Opened at 10 s, before the first mark. The 30 s that follow bring the total to 40 s, which
  // would otherwise have passed both marks.
  windows->WINDOW_POPUP_OPEN.Invoke(WindowPopUp::CoverWindow);
  FixedSeconds(30.0);
  EXPECT_EQ(Names(), Names_{}) << "no slow start once the cover window opened";

  performance->INITIALIZED.Invoke(false);
  EXPECT_EQ(Names(), Names_{});
  performance->INITIALIZED.Invoke(true);
  EXPECT_EQ(Names(), Names_{"low_performance"});

  // The fixture still holds the event sources after this, so they can be raised again to show that
  // the module no longer answers.
  host.DisposeAll();
  Clear();
  performance->INITIALIZED.Invoke(true);
  windows->WINDOW_POPUP_OPEN.Invoke(WindowPopUp::CoverWindow);
  EXPECT_EQ(Names(), Names_{});
}

// The play date and the session number are counted apart. The second start comes 60 s after the
// first and is still day_0 but already session 2. From then on both move together: session 8 gives
// day_6 with no session event, and session 10 gives only its session event.
TEST_F(AnalyticModulesTest, TheInitialisationModuleRaisesThePlayDateAndTheSessionAtEveryStart) {
  struct Row {
    double wait;    // before this start
    Names_ events;  // of the module's creation
  };
  // Sessions 1 to 11; from the third on, a new date each.
  const std::vector<Row> rows = {
      {0, {"day_0"}},
      {60, {"day_0", "session_nr_2"}},
      {kDay, {"day_1", "session_nr_3"}},
      {kDay, {"day_2", "session_nr_4"}},
      {kDay, {"day_3", "session_nr_5"}},
      {kDay, {"day_4", "session_nr_6"}},
      {kDay, {"day_5", "session_nr_7"}},
      {kDay, {"day_6"}},
      {kDay, {"day_7"}},
      {kDay, {"session_nr_10"}},
      {kDay, {}},
  };
  int session = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE("session " + std::to_string(++session));
    // The clock has to move before StartAll, because the new session takes its date while the
    // services are initialised.
    engine::Clock::AdvanceVirtual(row.wait);
    // StartAll ends by clearing the recorded events, so the list compared below holds only what
    // creating the module raised.
    StartAll();
    Add<game::InitializeAnalyticModule>();
    EXPECT_EQ(Names(), row.events);
    // The last row expects no events, so emptiness is tested before the first element is read.
    if (!row.events.empty() && row.events[0] == "day_0") {
      EXPECT_EQ(Text("day_0", "current_level"), "0");
    }
  }
}

TEST_F(AnalyticModulesTest, PurchasesRaiseTheirPackEventTheDollarMarksAndTheRevenueInOrder) {
  StartAll();
  Add<game::LobbyAnalyticModule>();
  const std::string n = RestaurantNumber();
  // Complete raises the first-purchase event before the ordinary one, which is why first_purchase
  // leads the list.
  payments->Complete(Purchase(PackId::PurchaseDeal, 4.99f, "com.pantrydash.deal"));
  EXPECT_EQ(Names(), (Names_{"first_purchase", "purchase_deal_main", "purchaser_2dollars",
                             "purchase_completed", "total_revenue_event_purchase_restaurant_" + n,
                             "total_revenue_event", "total_revenue_restaurant" + n}));
  EXPECT_EQ(Text("first_purchase", "package_id"), "com.pantrydash.deal");
  EXPECT_EQ(Text("purchase_deal_main", "time_spent_in_the_game_in_minutes"), "0");

  Clear();
  payments->Complete(Purchase(PackId::PurchaseDeal, 4.99f));
  EXPECT_EQ(Names(), (Names_{"purchase_deal_main", "purchaser_5dollars", "purchase_completed",
                             "total_revenue_event_purchase_restaurant_" + n, "total_revenue_event",
                             "total_revenue_restaurant" + n}))
      << "balance 9.98: no first purchase, of the marks only 5";
  EXPECT_FLOAT_EQ(session->BalanceDollars(), 9.98f);

  Clear();
  payments->Complete(Purchase(PackId::MorePack, 0.01f));
  EXPECT_EQ(Names(), (Names_{"purchase_completed", "total_revenue_event_purchase_restaurant_" + n,
                             "total_revenue_event", "total_revenue_restaurant" + n}))
      << "a pack without its own event";
}

TEST_F(AnalyticModulesTest, OnePurchaseCrossingSeveralMarksRaisesEachSmallestFirst) {
  StartAll();
  Add<game::InterstitialAnalyticModule>();
  // One payment of 19.99 takes the balance from zero past 2, 5, 10 and 15 together, so all four
  // marks come out of a single event.
  payments->Complete(Purchase(PackId::Gems1300, 19.99f));
  Names_ marks;
  for (const auto& name : Names()) {
    if (name.starts_with("purchaser_")) marks.push_back(name);
  }
  EXPECT_EQ(marks, (Names_{"purchaser_2dollars", "purchaser_5dollars", "purchaser_10dollars",
                           "purchaser_15dollars"}));
  // Index 0 is first_purchase on this fresh profile, so the pack's own event is second.
  EXPECT_EQ(Names()[1], "purchase_bank") << "a bank pack";

  // The marks belong to the profile: a new session raises no mark twice.
  StartAll();
  payments->occurred = true;  // the flag is the profile's
  Add<game::InterstitialAnalyticModule>();
  // StartAll made new payments with the flag unset. With it set by hand no first_purchase is
  // raised, so the pack event moves to index 0. The tiny price keeps the balance away from another
  // mark.
  payments->Complete(Purchase(PackId::NoAds, 0.001f));
  EXPECT_EQ(Names()[0], "purchase_noads");
  payments->Complete(Purchase(PackId::PiggyBank500, 0.001f));
  // Nothing was cleared between the two purchases, so this looks at the events of both.
  for (const auto& name : Names()) EXPECT_FALSE(name.starts_with("purchaser_")) << name;
  // The balance carried over from the earlier session: 19.99 + 0.001 + 0.001 = 19.992.
  EXPECT_FLOAT_EQ(session->BalanceDollars(), 19.992f);
}

TEST_F(AnalyticModulesTest, AdRevenueAndRewardedAdsAreCounted) {
  StartAll();
  Add<game::InterstitialAnalyticModule>();
  ads->REWARDED_AD_REVENUE_PAID.Invoke("unit-7",
                                       game::AdRevenueInfo{"NetworkA", "unit-7", "REWARDED", 0.1234567});
  const std::string n = RestaurantNumber();
  EXPECT_EQ(Names(), (Names_{"total_revenue_event", "total_revenue_restaurant" + n, "ad_impression"}));
  // The revenue total is rounded to five decimals, 0.1234567 becoming 0.12346, while ad_impression
  // below keeps the full value.
  EXPECT_EQ(Number("total_revenue_event", "value"), 0.12346);
  EXPECT_EQ(Text("total_revenue_event", "currency"), "EUR");
  EXPECT_EQ(Number("ad_impression", "value"), 0.1234567);
  EXPECT_EQ(Text("ad_impression", "currency"), "USD");

  Clear();
  ads->INTERSTITIAL_AD_REVENUE_PAID.Invoke("unit-8", game::AdRevenueInfo{"NetworkB", "unit-8", "INTER", 0.5});
  ads->INTERSTITAL_ADS_CLICK.Invoke();
  ads->INTERSTITAL_ADS_WATCHED.Invoke("interstitial");
  ads->REWARDED_ADS_CLICK.Invoke();
  EXPECT_EQ(Names(),
            (Names_{"total_revenue_event", "total_revenue_restaurant" + n, "ad_impression",
                    "interstitial_called_by_game", "interstitial_ad_watched", "reward_button_clicked"}));

  // Nine views bring the count to one below the mark; clearing afterwards leaves only the tenth
  // view's events to compare.
  for (int i = 1; i <= 9; ++i) ads->REWARDED_ADS_WATCHED.Invoke("level_failed");
  Clear();
  ads->REWARDED_ADS_WATCHED.Invoke("level_failed");
  EXPECT_EQ(Names(), (Names_{"rewarded_ad_watched", "rewarded_ads_10"})) << "the tenth";
  Clear();
  ads->REWARDED_ADS_WATCHED.Invoke("level_failed");
  EXPECT_EQ(Names(), Names_{"rewarded_ad_watched"}) << "the eleventh";
  EXPECT_EQ(session->CountRewardAdsWatched(), 11);
}

TEST_F(AnalyticModulesTest, GemEventsNeedAContextWhichTheyClear) {
  StartAll();
  // Added before the module exists, so it raises no gem event. It covers the spends below, 30 + 30
  // + 1 + 1 + 1 = 63 gems.
  store->AddGems(500);
  // The current state's class matters: the same BankPopUp reports BoostersLobbyBank here and
  // BoostersInsideRestaurantBank from the play state further down.
  EnterState<IdleLobbyState>();
  Add<game::LobbyAnalyticModule>();
  Clear();

  // Opening the window sets the spend context on the session. The next spend reports it and puts
  // it back to None, so each spend needs its own window opening.
  windows->WINDOW_POPUP_OPEN.Invoke(WindowPopUp::BankPopUp);
  ASSERT_TRUE(store->SpendGems(30));
  EXPECT_EQ(Names(), Names_{"gems_spent"});
  EXPECT_EQ(Text("gems_spent", "location_of_earn_gems"), "BoostersLobbyBank");
  EXPECT_EQ(session->GemsSpent, game::GemsSpent::None);
  Clear();
  ASSERT_TRUE(store->SpendGems(30));
  EXPECT_EQ(Names(), Names_{}) << "a second spend with no window opened";

  struct Row {
    WindowPopUp window;
    bool inLevel;
    std::string location;
  };
  for (const Row& row : std::vector<Row>{{WindowPopUp::BankPopUp, true, "BoostersInsideRestaurantBank"},
                                         {WindowPopUp::ShopWindow, false, "KitchenUpgradeConversion"},
                                         {WindowPopUp::MoreLives, false, "Lives"}}) {
    SCOPED_TRACE(row.location);
    if (row.inLevel) {
      EnterState<IdlePlayState>();
    } else {
      EnterState<IdleLobbyState>();
    }
    Clear();
    windows->WINDOW_POPUP_OPEN.Invoke(row.window);
    ASSERT_TRUE(store->SpendGems(1));
    EXPECT_EQ(Text("gems_spent", "location_of_earn_gems"), row.location);
  }

  Clear();
  // The earn context is set directly on the session here, with no window involved; it is used up
  // by one report, just as the spend context is.
  session->GemsEarned = game::GemsEarned::LevelWin;
  store->AddGems(25);
  EXPECT_EQ(Names(), Names_{"gems_earned"});
  EXPECT_EQ(Text("gems_earned", "location_of_earn_gems"), "LevelWin");
  Clear();
  store->AddGems(25);
  EXPECT_EQ(Names(), Names_{}) << "the context went with the first report";
}

TEST_F(AnalyticModulesTest, TheLobbyModuleReportsTheLobbysEventsAndStartsAFreshCount) {
  StartAll();
  // Both counters are raised before the module is added, so the zeros below show that creating the
  // module resets them.
  session->AddAttemptsToWin();
  session->AddBoostersCount();
  Add<game::LobbyAnalyticModule>();
  EXPECT_EQ(session->AttemptsToWin(), 0);
  EXPECT_EQ(session->BoosterCount(), 0);

  store->AddEntity(game::Entity(EntityType::Kylie, 1));
  EXPECT_EQ(Names(), Names_{"customer_acquired"});
  EXPECT_EQ(Text("customer_acquired", "which_customer"), "Kylie");

  Clear();
  store->AddCoins(EntityType::CoinsUSA, 40);
  ASSERT_TRUE(store->SpendCoins(EntityType::CoinsUSA, 15));
  EXPECT_EQ(Names(), (Names_{"coins_earned", "coins_spent"}));

  Clear();
  const int maxLives = static_cast<int>(_config->GetValue(game::GameParam::MaxLives));
  // The lobby's own sources, a few of the base's.
  const auto raiseLobbyEvents = [&] {
    // One life short of the maximum raises nothing; only the change to the full count gives
    // lives_refilled_with_gems.
    lives->LIVES_COUNT_CHANGED.Invoke(maxLives - 1);
    lives->LIVES_COUNT_CHANGED.Invoke(maxLives);
    achievements->COLLECT_TASK.Invoke("CompleteLevelsTask");
    rateUs->LIKE_CLICK.Invoke();
    rateUs->DONT_LIKE_CLICK.Invoke();
    rateUs->CLOSE_CLICK.Invoke();
    likeUs->LIKE_CLICK.Invoke();
    map->OPEN_CHEST.Invoke(1, 2, false);
    // The last argument is true for this chest, which adds restaurant_1_completed after the
    // group's own event; the chest before it raises only its group event.
    map->OPEN_CHEST.Invoke(1, 3, true);
    liveOps->FOOD_RUSH_COLLECTED.Invoke(3);
    facebook->LOGEDIN_SUCCESSFULLY.Invoke(game::LoginFacebookUserData{"fb-1", "A B", nullptr});
  };
  raiseLobbyEvents();
  EXPECT_EQ(Names(), (Names_{"lives_refilled_with_gems", "achievement_completed", "feedback_like_click",
                             "feedback_dont_like_click", "feedback_close_click", "social_sharing",
                             "r1_group_2_completed", "r1_group_3_completed", "restaurant_1_completed",
                             "foodrush_progress_step3_reached", "logged_in_facebook"}));

  // Leaving the lobby leaves nothing subscribed.
  host.DisposeAll();
  Clear();
  raiseLobbyEvents();
  store->AddEntity(game::Entity(EntityType::Kylie, 1));
  store->AddCoins(EntityType::CoinsUSA, 40);
  payments->Complete(Purchase(PackId::NoAds, 1.0f));
  ads->REWARDED_ADS_WATCHED.Invoke("x");
  ads->REWARDED_ADS_CLICK.Invoke();
  ads->REWARDED_AD_REVENUE_PAID.Invoke("u", game::AdRevenueInfo{});
  ads->INTERSTITIAL_AD_REVENUE_PAID.Invoke("u", game::AdRevenueInfo{});
  session->SESSION_MINUTES.Invoke(30);
  EXPECT_EQ(Names(), Names_{});
  // A rewarded view was raised just above, yet the session's count stays at zero: the counting
  // depends on a live module passing the view on.
  EXPECT_EQ(session->CountRewardAdsWatched(), 0);
}

TEST_F(AnalyticModulesTest, TheOutputCarriesNoPersonalData) {
  const std::vector<std::string> secrets = {"PROFILE-ID-5150", "ACCOUNT-KEY-8086", "Zebulon Quartermaine",
                                            "Device-Of-Zebulon", "SOCIAL-KEY-6502"};
  // Set before StartAll so that the services already see this name while they start up.
  engine::Device::SetDeviceName("Device-Of-Zebulon");
  StartAll();
  // The ids are written into the profile before the module is added, so they are in place for
  // every event it raises.
  _data->CurrentUser().Id = "PROFILE-ID-5150";
  _data->CurrentUser().AuthKey = "ACCOUNT-KEY-8086";
  Add<game::LobbyAnalyticModule>();
  facebook->LOGEDIN_SUCCESSFULLY.Invoke(
      game::LoginFacebookUserData{"SOCIAL-KEY-6502", "Zebulon Quartermaine", nullptr});
  payments->Complete(Purchase(PackId::StarterPack, 2.99f));
  ads->REWARDED_AD_REVENUE_PAID.Invoke("unit", game::AdRevenueInfo{"NetworkA", "unit", "REWARDED", 0.01});
  ads->REWARDED_ADS_WATCHED.Invoke("level_failed");
  // Makes sure there is enough output to search; with no events the absence checks below would
  // pass without proving anything.
  EXPECT_GT(Events().size(), 5u);

  // An unreadable file becomes an empty text, which fails the next check instead of slipping
  // through the searches for the secrets.
  const std::string file = engine::Files::ReadText(engine::AnalyticsService::FilePath()).value_or("");
  EXPECT_NE(file.find("logged_in_facebook"), std::string::npos);
  const std::string logs = AllLogs();
  EXPECT_NE(logs.find("logged_in_facebook"), std::string::npos);
  for (const std::string& secret : secrets) {
    SCOPED_TRACE(secret);
    EXPECT_EQ(file.find(secret), std::string::npos);
    for (const auto& event : Events()) {
      EXPECT_EQ(event.name.find(secret), std::string::npos);
      for (const auto& parameter : event.parameters) {
        if (parameter.IsText()) {
          EXPECT_EQ(std::get<std::string>(parameter.value).find(secret), std::string::npos);
        }
      }
    }
    EXPECT_EQ(logs.find(secret), std::string::npos) << "the log, its analytics lines among them";
  }
  // The device name is global to the process, so it is put back for the tests that run afterwards.
  engine::Device::Reset();
}

}  // namespace analyticmoduletest
