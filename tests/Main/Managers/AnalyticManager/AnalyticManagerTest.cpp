/*
 * Checks that a call on the analytics service comes out the same in three places: the back-end's
 * list of recent events, the events file with one JSON line per event, and the log channel for
 * analytics. A table pairs each call with the events, parameters and log texts it must give, and
 * one test walks it against lists that keep growing. The other tests cover rounding, the
 * slow-connection listener, an unwritable file and names that need escaping. The back-end and the
 * log are shared by the process, so SetUp and TearDown reset both around each test.
 */
#include "Main/Managers/AnalyticManager/AnalyticManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../../Config/ConfigTestLog.h"
#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/LoadingManager/LoadingEvents.h"
#include "engine/Analytics/AnalyticsService.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace analyticmanagertest {

using engine::AnalyticsService;
using game::AnalyticManager;
using Parameter = engine::AnalyticsService::Parameter;

// Short forms of the two parameter kinds. The kind matters in a comparison: counts and levels are
// sent as text, so a current_level of "3" does not equal a number 3.
Parameter T(std::string name, std::string text) {
  return Parameter::Text(std::move(name), std::move(text));
}
Parameter D(std::string name, double value) {
  return Parameter::Double(std::move(name), value);
}

class LevelProvider : public game::ICurrentLevelProvider {
 public:
  const game::LevelInfo& LevelInfo() const override { return Info; }
  game::LevelInfo Info;
};

class AnalyticManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps parallel runs apart and the counter keeps the tests of one process
    // apart; both are needed for a folder no other test writes to.
    static std::atomic<int> counter{0};
    _folder = std::filesystem::temp_directory_path() /
              ("pd_analytics_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(_folder);
    engine::Paths::SetPersistentFolder(_folder.string());
    engine::Console::SetPrintEnabled(false);
    engine::Clock::UseVirtual(engine::DateTime(2024, 5, 1, 11, 3, 7, engine::DateTimeKind::Utc),
                              engine::TimeSpan(3, 0, 0));
    game::Log::ResetForTests();
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    AnalyticsService::ResetDefaultInstance();

    // The restaurant revenue calls take no restaurant argument; with this level in the context the
    // expected names of those events end in 3.
    _level->Info.Type = game::RestaurantType::Seafood;
    _level->Info.Index = 6;
    _context->Install(std::make_shared<game::Injector>(*_context), _loading, _analytics);
    _context->InstallByType<game::ICurrentLevelProvider>(_level);
    // The installs are applied before Initialize, so the service can reach the loading events and
    // the level provider by then.
    _context->ApplyInstall();
    _analytics->Initialize();
  }

  void TearDown() override {
    // The context goes first, while the back-end, the log and the folder are still the test's own;
    // the real clock, printing and paths come back after it.
    _context->Dispose();
    AnalyticsService::ResetDefaultInstance();
    game::Log::ResetForTests();
    engine::Clock::UseReal();
    engine::Console::SetPrintEnabled(true);
    engine::Paths::Reset();
    // The error_code form does not throw, so a folder that cannot be removed leaves the test
    // result alone.
    std::error_code error;
    std::filesystem::remove_all(_folder, error);
  }

  // Gives the texts of the analytics channel in log order, without their headers, so a test can
  // compare them whole. Lines of other channels, such as the Core exceptions, are left out and do
  // not upset the counts.
  static std::vector<std::string> AnalyticLogs() {
    std::vector<std::string> texts;
    for (const auto& entry : game::RecentLogs()) {
      if (entry.Channel == game::Channel::AnalyticEvents) {
        // The text after the line's header and channel.
        const std::string line = game::LogData::PayloadText(entry.Data, entry.Time);
        // The marker ends the channel name and is six characters long with its closing space,
        // hence the 6. A line without it is kept whole rather than dropped.
        const size_t start = line.find("</b>: ");
        texts.push_back(start == std::string::npos ? line : line.substr(start + 6));
      }
    }
    return texts;
  }
  // Failed writes of the events file are logged as exceptions on the Core channel; counting them
  // shows both that a write failed and how often.
  static int CoreExceptions() {
    int count = 0;
    for (const auto& entry : game::RecentLogs()) {
      if (entry.Channel == game::Channel::Core && entry.LogType == engine::LogType::Exception) ++count;
    }
    return count;
  }
  // A missing file reads as empty text and gives no lines. getline also drops the final line break
  // without adding an empty entry, so the size equals the number of events written.
  static std::vector<std::string> FileLines() {
    std::vector<std::string> lines;
    std::istringstream text(engine::Files::ReadText(AnalyticsService::FilePath()).value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path _folder;
  std::shared_ptr<game::Context> _context = std::make_shared<game::Context>();
  std::shared_ptr<game::LoadingEvents> _loading = std::make_shared<game::LoadingEvents>();
  std::shared_ptr<LevelProvider> _level = std::make_shared<LevelProvider>();
  std::shared_ptr<AnalyticManager> _analytics = std::make_shared<AnalyticManager>();
};

struct ExpectedEvent {
  std::string name;
  std::vector<Parameter> parameters;
  // Empty: the text-pair form of the parameters ("Param: k Value: v\n" each,
  // or "With out params\n").
  std::string log;
};

// One call can raise several events, listed in the order they must arrive: total revenue gives the
// general event and then the restaurant's.
struct CatalogueRow {
  std::string label;
  std::function<void(AnalyticManager&)> call;
  std::vector<ExpectedEvent> events;
};

// Builds the log text for events whose parameters are all text: for the booster row that is
// "booster_used", "Params:", "Param: which_booster Value: BurnProofer" and the same for the level,
// a line each. std::get throws std::bad_variant_access on a number, so it must not be called for
// an event that has one.
std::string PairsLog(const ExpectedEvent& event) {
  std::string text = event.name + "\nParams:\n";
  if (event.parameters.empty()) return text + "With out params\n";
  for (const auto& parameter : event.parameters) {
    text += "Param: " + parameter.name + " Value: " + std::get<std::string>(parameter.value) + "\n";
  }
  return text;
}

// The lambdas capture nothing, so the returned table holds no reference to this function's locals.
// A new row with a number among its parameters needs its own log text: without one the log goes
// unchecked if the number comes first, and PairsLog throws if it comes later.
std::vector<CatalogueRow> Catalogue() {
  using A = AnalyticManager;
  const std::string EUR = "EUR";
  return {
      {"level win",
       [](A& a) { a.EventLevelWin(3, 0, 1); },
       {{"level_win",
         {T("current_level", "3"), T("attempts_to_win", "0"), T("nr_of_boosters_used_to_win", "1")},
         "level_win\nParams:\nParam: current_level Value: 3\nParam: attempts_to_win Value: 0\n"
         "Param: nr_of_boosters_used_to_win Value: 1\n"}}},
      {"level fail without a reason",
       [](A& a) { a.EventLevelFail(3, "", "ZeroBooster"); },
       {{"level_fail",
         {T("current_level", "3"), T("reason_of_fail", ""), T("nr_of_boosters_used", "ZeroBooster")},
         "level_fail\nParams:\nParam: current_level Value: 3\nParam: reason_of_fail Value: \n"
         "Param: nr_of_boosters_used Value: ZeroBooster\n"}}},
      {"level start",
       [](A& a) { a.EventLevelStart(3, 120, 4500); },
       {{"level_start", {T("current_level", "3"), T("total_gems", "120"), T("total_coins", "4500")}}}},
      {"extra win",
       [](A& a) { a.EventLevelExtraWin(); },
       {{"level_extra_win", {}, "level_extra_win\nParams:\nWith out params\n"}}},
      {"extra fail", [](A& a) { a.EventLevelExtraFail(); }, {{"level_extra_fail", {}}}},
      {"extra start", [](A& a) { a.EventLevelExtraStart(); }, {{"level_extra_start", {}}}},
      {"booster used",
       [](A& a) { a.EventBoosterUsed(game::EntityType::BurnProofer, 4); },
       {{"booster_used", {T("which_booster", "BurnProofer"), T("current_level", "4")}}}},
      {"day", [](A& a) { a.EventDay(0, 0); }, {{"day_0", {T("current_level", "0")}}}},
      {"session", [](A& a) { a.EventOpenSession(10); }, {{"session_nr_10", {}}}},
      {"session minutes", [](A& a) { a.EventSessionMinutes(45); }, {{"session_45_minutes", {}}}},
      {"slow first start", [](A& a) { a.EventSlowStartFirstOpen(15); }, {{"slow_start_1st_open_15s", {}}}},
      {"slow later start",
       [](A& a) { a.EventSlowStartSecondOpen(15); },
       {{"slow_start_2nd_open_plus_15s", {}}}},
      {"low performance", [](A& a) { a.EventLowPerformance(); }, {{"low_performance", {}}}},
      {"slow connection", [](A& a) { a.EventSlowInternetConnection(); }, {{"slow_internet_connection", {}}}},
      {"lives refilled",
       [](A& a) { a.EventLivesRefiledWithGems(7); },
       {{"lives_refilled_with_gems", {T("current_level", "7")}}}},
      {"restaurant complete", [](A& a) { a.EventRestaurantComplete(2); }, {{"restaurant_2_completed", {}}}},
      {"group complete", [](A& a) { a.EventGroupComplete(2, 1); }, {{"r2_group_1_completed", {}}}},
      {"garden party 1", [](A& a) { a.GardenPartyStep_1(); }, {{"garden_party_step1_reached", {}}}},
      {"garden party 6", [](A& a) { a.GardenPartyStep_6(); }, {{"garden_party_step6_reached", {}}}},
      {"food rush step",
       [](A& a) { a.EventFoodRushCompleteStep(2); },
       {{"foodrush_progress_step2_reached", {}}}},
      {"achievement",
       [](A& a) { a.EventAchievementCompleted("SteakHouseSteakTask", 9); },
       {{"achievement_completed", {T("achievement_name", "SteakHouseSteakTask"), T("current_level", "9")}}}},
      {"customer",
       [](A& a) { a.EventCustomerAcquired(game::EntityType::Kylie, 9); },
       {{"customer_acquired", {T("which_customer", "Kylie"), T("current_level", "9")}}}},
      {"tutorial", [](A& a) { a.EventTutorial("tutorial_first_order"); }, {{"tutorial_first_order", {}}}},
      {"social login", [](A& a) { a.EventLoggedInFacebook(); }, {{"logged_in_facebook", {}}}},
      {"social sharing", [](A& a) { a.EventSocialSharing(); }, {{"social_sharing", {}}}},
      {"feedback dislike",
       [](A& a) { a.EventFeedbackDontLikeClick(5); },
       {{"feedback_dont_like_click", {T("current_level", "5")}}}},
      {"feedback close",
       [](A& a) { a.EventFeedbackCloseClick(5); },
       {{"feedback_close_click", {T("current_level", "5")}}}},
      {"feedback like",
       [](A& a) { a.EventFeedbackLikeClick(5); },
       {{"feedback_like_click", {T("current_level", "5")}}}},
      {"coins earned",
       [](A& a) { a.EventCoinsEarned(3, game::RestaurantType::FastFood, 250); },
       {{"coins_earned", {T("current_level", "3"), T("current_restaurant", "FastFood"), T("value", "250")}}}},
      {"coins spent without a shop",
       [](A& a) { a.EventCoinsSpent(3, game::RestaurantType::None, 80); },
       {{"coins_spent", {T("current_level", "3"), T("current_restaurant", "None"), T("value", "80")}}}},
      {"gems earned",
       [](A& a) { a.EventGemsEarned(game::GemsEarned::LevelWin, 3, 5); },
       {{"gems_earned", {T("location_of_earn_gems", "LevelWin"), T("current_level", "3"), T("value", "5")}}}},
      {"gems spent",
       [](A& a) { a.EventGemsSpent(game::GemsSpent::BoostersLobbyBank, 3, 40); },
       {{"gems_spent",
         {T("location_of_earn_gems", "BoostersLobbyBank"), T("current_level", "3"), T("value", "40")}}}},
      {"first purchase",
       [](A& a) { a.EventFirstPurchase(3, "purchase_deal_1"); },
       {{"first_purchase", {T("current_level", "3"), T("package_id", "purchase_deal_1")}}}},
      {"purchase deal",
       [](A& a) { a.EventPurchaseDealMain(3, "purchase_deal_1", 42, 17); },
       {{"purchase_deal_main",
         {T("current_level", "3"), T("package_id", "purchase_deal_1"), T("gems_inventory", "42"),
          T("time_spent_in_the_game_in_minutes", "17")}}}},
      {"no ads", [](A& a) { a.EventPurchaseNoAds(3); }, {{"purchase_noads", {T("current_level", "3")}}}},
      {"no ads bundle",
       [](A& a) { a.EventPurchaseNoAdsBundle(3, 42); },
       {{"purchase_noads_bundle", {T("current_level", "3"), T("gems_inventory", "42")}}}},
      {"piggy bank",
       [](A& a) { a.EventPurchasePiggyBank(3, 42); },
       {{"purchase_piggy_bank", {T("current_level", "3"), T("gems_inventory", "42")}}}},
      {"unlimited lives",
       [](A& a) { a.EventPurchaseUnlimitedLives(3, 42); },
       {{"purchase_unlimited_lives", {T("current_level", "3"), T("gems_inventory", "42")}}}},
      {"bank",
       [](A& a) { a.EventPurchaseBank(3, "gems_100", 42); },
       {{"purchase_bank",
         {T("current_level", "3"), T("package_id", "gems_100"), T("gems_inventory", "42")}}}},
      {"purchase completed: the float price widened",
       [](A& a) { a.EventPurchaseCompleted(3, "gems_100", 4.99f); },
       {{"purchase_completed",
         {T("current_level", "3"), T("package_id", "gems_100"), D("value", 4.989999771118164)},
         "purchase_completed\nParams:\n[current_level, 3][package_id, gems_100][value, 4.99]"}}},
      {"purchaser marks", [](A& a) { a.EventPurchaserDollars(2); }, {{"purchaser_2dollars", {}}}},
      {"interstitial watched",
       [](A& a) { a.EventInterstitialAdWatched(); },
       {{"interstitial_ad_watched", {}}}},
      {"interstitial called",
       [](A& a) { a.EventInterstitialCalledByGame(); },
       {{"interstitial_called_by_game", {}}}},
      {"rewarded watched", [](A& a) { a.EventRewardedAdWatched(); }, {{"rewarded_ad_watched", {}}}},
      {"rewarded count", [](A& a) { a.EventRewardedAdsCount(10); }, {{"rewarded_ads_10", {}}}},
      {"reward button", [](A& a) { a.EventRewardButtonClicked(); }, {{"reward_button_clicked", {}}}},
      {"purchase revenue of 4.99 as the widened float",
       [](A& a) { a.EventTotalRevenuePurchase(static_cast<double>(4.99f)); },
       {{"total_revenue_event_purchase_restaurant_3",
         {D("value", 4.99), T("value_string", "4.99"), T("currency", EUR)},
         "total_revenue_event_purchase_restaurant_3\nParams:\n[value, 4.99][value_string, 4.99][currency, "
         "EUR]"}}},
      {"total revenue: halves go to the even neighbour",
       [](A& a) { a.EventTotalRevenue(0.000025); },
       {{"total_revenue_event",
         {D("value", 0.00002), T("value_string", "2E-05"), T("currency", EUR)},
         "total_revenue_event\nParams:\n[value, 2E-05][value_string, 2E-05][currency, EUR]"},
        {"total_revenue_restaurant3",
         {D("value", 0.00002), T("value_string", "2E-05"), T("currency", EUR)},
         "total_revenue_restaurant3\nParams:\n[value, 2E-05][value_string, 2E-05][currency, EUR]"}}},
      {"revenue of one restaurant, given parameters",
       [](A& a) {
         // The two lists go separate ways: the first holds the typed parameters for the back-end,
         // the second the text pairs for the log, so a caller must keep them in step.
         a.EventTotalRevenueRestaurant({D("value", 1.5)}, {AnalyticManager::Param("value", "1.5")});
       },
       {{"total_revenue_restaurant3",
         {D("value", 1.5)},
         "total_revenue_restaurant3\nParams:\n[value, 1.5]"}}},
      {"ad impression: rounded total revenue first, then the revenue unrounded in dollars",
       [](A& a) {
         // 0.1234567 is rounded to five decimals, 0.12346, for the two total revenue events, but
         // goes unrounded into ad_impression. The log text of that event leaves out the number
         // value and shows only value_string.
         a.EventAdImpression("ad_impression", {"NetworkA", "rewarded-unit-1", "REWARDED", 0.1234567});
       },
       {{"total_revenue_event",
         {D("value", 0.12346), T("value_string", "0.12346"), T("currency", EUR)},
         "total_revenue_event\nParams:\n[value, 0.12346][value_string, 0.12346][currency, EUR]"},
        {"total_revenue_restaurant3",
         {D("value", 0.12346), T("value_string", "0.12346"), T("currency", EUR)},
         ""},
        {"ad_impression",
         {T("ad_platform", "StandInAds"), T("ad_source", "NetworkA"), T("ad_unit_name", "rewarded-unit-1"),
          T("ad_format", "REWARDED"), D("value", 0.1234567), T("value_string", "0.1234567"),
          T("currency", "USD")},
         "ad_impression\nParams:\n[ad_platform, StandInAds][ad_source, NetworkA][ad_unit_name, "
         "rewarded-unit-1]"
         "[ad_format, REWARDED][value_string, 0.1234567][currency, USD]"}}},
  };
}

TEST_F(AnalyticManagerTest, EveryCatalogueOperationGivesItsEventsParametersAndLogTexts) {
  // Index of the current row's first event: the back-end's list is not cleared between rows. A row
  // with two events moves it on by two.
  size_t seen = 0;
  for (const CatalogueRow& row : Catalogue()) {
    SCOPED_TRACE(row.label);
    const size_t logsBefore = AnalyticLogs().size();
    row.call(*_analytics);
    const auto& recent = AnalyticsService::DefaultInstance().RecentEvents();
    // The two size checks must stop the test, because a lost event would make the indexes below
    // run past the end and would shift the rows that follow.
    ASSERT_EQ(recent.size(), seen + row.events.size());
    const auto logs = AnalyticLogs();
    ASSERT_EQ(logs.size(), logsBefore + row.events.size());
    for (size_t i = 0; i < row.events.size(); ++i) {
      const ExpectedEvent& expected = row.events[i];
      const auto& event = recent[seen + i];
      EXPECT_EQ(event.name, expected.name);
      EXPECT_EQ(event.parameters, expected.parameters) << expected.name;
      // A given log text is compared as it stands. Otherwise the text is built if the first
      // parameter is text or there are none; an event that starts with a number and has no log
      // text, such as the second one of the ad impression row, gets no check of its log.
      if (!expected.log.empty()) {
        EXPECT_EQ(logs[logsBefore + i], expected.log);
      } else if (expected.parameters.empty() || expected.parameters[0].IsText()) {
        EXPECT_EQ(logs[logsBefore + i], PairsLog(expected));
      }
    }
    seen += row.events.size();
  }

  // The file holds exactly these events, one line each: nothing but the
  // values the catalogue was given and its own constants.
  const auto lines = FileLines();
  const auto& recent = AnalyticsService::DefaultInstance().RecentEvents();
  // The sizes must agree before lines[i] and recent[i] are read together. An unescaped line break
  // or a lost write would show here.
  ASSERT_EQ(lines.size(), recent.size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], AnalyticsService::ToJsonLine(recent[i]));
  EXPECT_EQ(CoreExceptions(), 0);
}

TEST_F(AnalyticManagerTest, RevenueValueTextsAreTheGeneralEnUsForm) {
  struct Case {
    double revenue;
    double value;
    const char* text;
  };
  // Rounding comes before formatting: 0.000025 is 2.5 units of 0.00001, goes to the even 2 and is
  // written 2E-05. 0.0001 is still written out in full, while 2e15 has the exponent form with its
  // plus sign.
  const Case cases[] = {{4.99, 4.99, "4.99"},
                        {0.000025, 0.00002, "2E-05"},
                        {0.1234567, 0.12346, "0.12346"},
                        {0.0001, 0.0001, "0.0001"},
                        {1234.5, 1234.5, "1234.5"},
                        {2e15, 2e15, "2E+15"},
                        {0.0, 0.0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.revenue);
    // Cleared so that front() is this case's first event, the general one; the restaurant event
    // comes second and is not looked at.
    AnalyticsService::DefaultInstance().ClearRecentEvents();
    _analytics->EventTotalRevenue(c.revenue);
    const auto& event = AnalyticsService::DefaultInstance().RecentEvents().front();
    EXPECT_EQ(event.parameters[0], D("value", c.value));
    EXPECT_EQ(event.parameters[1], T("value_string", c.text));
  }
  EXPECT_EQ(AnalyticManager::RoundRevenue(0.000045), 0.00004) << "4.5 goes down to the even 4";
  EXPECT_EQ(AnalyticManager::RoundRevenue(1.000025), 1.00002);
  EXPECT_EQ(AnalyticManager::RoundRevenue(0.000085), 0.00008);
}

TEST_F(AnalyticManagerTest, TheLoadingScreensSlowTipRaisesOneEventUntilDisposed) {
  _loading->SLOW_INTERNET_CONNECTION.Invoke();
  const auto& recent = AnalyticsService::DefaultInstance().RecentEvents();
  ASSERT_EQ(recent.size(), 1u);
  EXPECT_EQ(recent[0].name, "slow_internet_connection");

  _analytics->Dispose();
  _loading->SLOW_INTERNET_CONNECTION.Invoke();
  _analytics->EventLevelExtraWin();
  EXPECT_EQ(AnalyticsService::DefaultInstance().RecentEvents().size(), 1u)
      << "no listener and no back-end after Dispose";
  // One line from the first raise and one from the direct call after Dispose; the second raise
  // reaches no listener and writes none.
  EXPECT_EQ(AnalyticLogs().size(), 2u) << "the log line is still written";
}

TEST_F(AnalyticManagerTest, AnUnwritableEventsFileLogsOneCoreExceptionPerWriteAndTheGameGoesOn) {
  // A folder at the file's own path makes opening it for writing fail, whatever rights the test
  // runs with.
  std::filesystem::create_directories(AnalyticsService::FilePath());
  _analytics->EventLevelExtraStart();
  _analytics->EventPurchaseCompleted(3, "gems_100", 4.99f);
  EXPECT_EQ(CoreExceptions(), 2);
  EXPECT_EQ(AnalyticLogs().size(), 2u);
  ASSERT_EQ(AnalyticsService::DefaultInstance().RecentEvents().size(), 2u) << "the events stay in memory";

  // remove takes away the empty folder, and the next write makes the file. The two events that
  // failed are not written later, so the file has one line for three events.
  std::filesystem::remove(AnalyticsService::FilePath());
  _analytics->EventLevelExtraWin();
  EXPECT_EQ(CoreExceptions(), 2);
  EXPECT_EQ(FileLines().size(), 1u);
}

TEST_F(AnalyticManagerTest, ATutorialEventNameWithQuotesBackslashAndLineBreakIsOneValidLine) {
  const std::string name = "step \"one\"\\two\nthree";
  _analytics->EventTutorial(name);
  const auto lines = FileLines();
  ASSERT_EQ(lines.size(), 1u);
  // Parsing back must give the very same name; the line count above already shows that the line
  // feed was not written raw. The log text, in contrast, keeps it unescaped.
  EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], name);
  EXPECT_EQ(AnalyticLogs().back(), name + "\nParams:\nWith out params\n");
}

}  // namespace analyticmanagertest
