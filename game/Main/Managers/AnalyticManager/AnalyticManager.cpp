/*
 * Turns game happenings into named events, writes each to the log and then hands it to the
 * back-ends. The event methods funnel into three LogEvent overloads: a bare name, a name with text
 * pairs, or typed parameters with separate pairs for the log. Back-ends are held only between
 * Initialize and Dispose; outside that span an event is still logged but goes no further. Revenue
 * events share RevenueParameters for the amounts and LevelRestaurant for the number in their
 * names.
 */
#include "Main/Managers/AnalyticManager/AnalyticManager.h"

#include <cmath>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/AnalyticManager/FireBaseManager.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Core/EnumNames.h"

namespace game {

namespace {

// The Text overloads turn integers and string views into the owned strings that Param takes, so
// the pairs do not depend on the caller's buffers.
std::string Text(int value) {
  return std::to_string(value);
}

std::string Text(std::string_view value) {
  return std::string(value);
}

// The en-US general number text: shortest round-trip digits, fixed from
// 1E-04 up to the type's precision, else scientific ("2E-05", "1E+15").
std::string Format(double value) {
  return StringUtil::FormatDouble(value);
}

// Kept apart from the double overload because widening a float first would change its shortest
// text.
std::string Format(float value) {
  return StringUtil::FormatFloat(value);
}

}  // namespace

void AnalyticManager::Initialize() {
  // The back-end is added and initialised before the subscription, so a slow-connection signal
  // finds a receiver. The list is appended to on each call, while _subscribed guards only the
  // handler, so Dispose must come before another Initialize.
  _analyticManagers.push_back(std::make_unique<FireBaseManager>());
  for (auto& manager : _analyticManagers) manager->Initialize();
  if (_loadingEvents != nullptr && !_subscribed) {
    _loadingEvents->SLOW_INTERNET_CONNECTION.Add({this, &AnalyticManager::OnSlowInternetConnection});
    _subscribed = true;
  }
}

void AnalyticManager::Dispose() {
  // Back-ends are disposed while they still exist; clearing the list then destroys them, as it
  // owns them through unique_ptr.
  for (auto& manager : _analyticManagers) manager->Dispose();
  _analyticManagers.clear();
  if (_subscribed && _loadingEvents != nullptr) {
    _loadingEvents->SLOW_INTERNET_CONNECTION.Remove({this, &AnalyticManager::OnSlowInternetConnection});
  }
  // Lets a later Initialize subscribe again.
  _subscribed = false;
}

// Scales to hundred-thousandths, rounds and scales back: 0.0123456 becomes 1234.56, then 1235,
// then 0.01235. An amount under half a step vanishes: 0.000004 becomes 0.4 and then 0.
double AnalyticManager::RoundRevenue(double value) {
  // nearbyint in the default rounding mode takes halves to the even neighbour.
  return std::nearbyint(value * kPriceDelimiter) / kPriceDelimiter;
}

// The parameter text is appended as it stands, so each caller brings its own separators and line
// ends.
void AnalyticManager::WriteLog(std::string_view name, std::string_view parameterText) const {
  std::string text(name);
  text += kParams;
  text += parameterText;
  Log::Info(Channel::AnalyticEvents, text);
}

void AnalyticManager::LogEvent(std::string_view name) {
  // The placeholder goes to the log only; the back-ends get the bare name.
  WriteLog(name, kWithOutParams);
  for (auto& manager : _analyticManagers) manager->LogEvent(name);
}

// The same pairs feed the log and the back-ends, in the order given. Numbers therefore arrive as
// text; an event whose value must stay numeric needs the typed overload.
void AnalyticManager::LogEvent(std::string_view name, const AnalyticPairs& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) text += "Param: " + key + " Value: " + value + "\n";
  WriteLog(name, text);
  for (auto& manager : _analyticManagers) manager->LogEvent(name, pairs);
}

// The caller builds the two lists separately and nothing compares them here. A parameter added to
// one must also be added to the other if the log is to show it.
void AnalyticManager::LogEvent(std::string_view name, const AnalyticParameters& parameters,
                               const AnalyticPairs& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) text += "[" + key + ", " + value + "]";
  WriteLog(name, text);
  for (auto& manager : _analyticManagers) manager->LogEvent(name, parameters);
}

// The result becomes part of two revenue event names, so renumbering RestaurantType would rename
// those events.
int AnalyticManager::LevelRestaurant() const {
  if (_levelProvider == nullptr) return static_cast<int>(RestaurantType::None);
  return static_cast<int>(_levelProvider->LevelInfo().Type);
}

// Replaces the contents of both output lists, so nothing the caller put there before survives.
void AnalyticManager::RevenueParameters(double value, AnalyticParameters& parameters,
                                        AnalyticPairs& pairs) const {
  // Rounding comes before formatting so that the number and its text agree: 4.989996 is sent as
  // 4.99 with the text "4.99".
  const double rounded = RoundRevenue(value);
  const std::string valueString = Format(rounded);
  parameters = {AnalyticParameter::Double("value", rounded),
                AnalyticParameter::Text("value_string", valueString),
                AnalyticParameter::Text("currency", std::string(kPurchaseCurrency))};
  pairs = {Param("value", valueString), Param("value_string", valueString),
           Param("currency", std::string(kPurchaseCurrency))};
}

// The level

void AnalyticManager::EventLevelWin(int currentLevel, int attemptsToWin, int boostersUsedToWin) {
  LogEvent("level_win",
           {Param("current_level", Text(currentLevel)), Param("attempts_to_win", Text(attemptsToWin)),
            Param("nr_of_boosters_used_to_win", Text(boostersUsedToWin))});
}

void AnalyticManager::EventLevelFail(int currentLevel, std::string_view reasonOfFail,
                                     std::string_view boostersUsed) {
  // The booster figure is already text here, unlike the integer in EventLevelWin, and passes
  // through unchanged.
  LogEvent("level_fail",
           {Param("current_level", Text(currentLevel)), Param("reason_of_fail", Text(reasonOfFail)),
            Param("nr_of_boosters_used", Text(boostersUsed))});
}

void AnalyticManager::EventLevelStart(int currentLevel, int totalGems, int totalCoins) {
  LogEvent("level_start", {Param("current_level", Text(currentLevel)), Param("total_gems", Text(totalGems)),
                           Param("total_coins", Text(totalCoins))});
}

void AnalyticManager::EventLevelExtraWin() {
  LogEvent("level_extra_win");
}

void AnalyticManager::EventLevelExtraFail() {
  LogEvent("level_extra_fail");
}

void AnalyticManager::EventLevelExtraStart() {
  LogEvent("level_extra_start");
}

void AnalyticManager::EventBoosterUsed(EntityType whichBooster, int currentLevel) {
  // The booster is reported as the text EnumName gives for it, so that text is part of the
  // recorded data.
  LogEvent("booster_used", {Param("which_booster", engine::EnumName(whichBooster)),
                            Param("current_level", Text(currentLevel))});
}

// Days, sessions, start-up

void AnalyticManager::EventDay(int day, int currentLevel) {
  // The day belongs to the name, which makes each day an event of its own: day 7 gives "day_7",
  // with the level as its parameter.
  LogEvent("day_" + Text(day), {Param("current_level", Text(currentLevel))});
}

void AnalyticManager::EventOpenSession(int session) {
  LogEvent("session_nr_" + Text(session));
}

void AnalyticManager::EventSessionMinutes(int minutes) {
  // The caller picks the minute marks; 10 gives "session_10_minutes".
  LogEvent("session_" + Text(minutes) + "_minutes");
}

void AnalyticManager::EventSlowStartFirstOpen(int seconds) {
  // The seconds sit directly before the closing letter: 5 gives "slow_start_1st_open_5s", and the
  // second-open event gives "slow_start_2nd_open_plus_5s".
  LogEvent("slow_start_1st_open_" + Text(seconds) + "s");
}

void AnalyticManager::EventSlowStartSecondOpen(int seconds) {
  LogEvent("slow_start_2nd_open_plus_" + Text(seconds) + "s");
}

void AnalyticManager::EventLowPerformance() {
  LogEvent("low_performance");
}

void AnalyticManager::EventSlowInternetConnection() {
  // Also the end of the path from the SLOW_INTERNET_CONNECTION signal, through
  // OnSlowInternetConnection.
  LogEvent("slow_internet_connection");
}

// The lobby and live-ops

void AnalyticManager::EventLivesRefiledWithGems(int currentLevel) {
  LogEvent("lives_refilled_with_gems", {Param("current_level", Text(currentLevel))});
}

void AnalyticManager::EventRestaurantComplete(int restaurantIndex) {
  LogEvent("restaurant_" + Text(restaurantIndex) + "_completed");
}

void AnalyticManager::EventGroupComplete(int restaurantIndex, int group) {
  // Both numbers are used as given, with no shift between zero-based and one-based counting:
  // restaurant 2, group 3 gives "r2_group_3_completed".
  LogEvent("r" + Text(restaurantIndex) + "_group_" + Text(group) + "_completed");
}

void AnalyticManager::GardenPartyStep_1() {
  LogEvent("garden_party_step1_reached");
}

void AnalyticManager::GardenPartyStep_6() {
  LogEvent("garden_party_step6_reached");
}

void AnalyticManager::EventFoodRushCompleteStep(int step) {
  // Step 4 gives "foodrush_progress_step4_reached".
  LogEvent("foodrush_progress_step" + Text(step) + "_reached");
}

void AnalyticManager::EventAchievementCompleted(std::string_view achievementName, int currentLevel) {
  LogEvent("achievement_completed",
           {Param("achievement_name", Text(achievementName)), Param("current_level", Text(currentLevel))});
}

void AnalyticManager::EventCustomerAcquired(EntityType whichCustomer, int currentLevel) {
  LogEvent("customer_acquired", {Param("which_customer", engine::EnumName(whichCustomer)),
                                 Param("current_level", Text(currentLevel))});
}

void AnalyticManager::EventTutorial(std::string_view name) {
  // The caller supplies the whole event name and nothing is added, so it must already have the
  // form the back-ends expect.
  LogEvent(name);
}

// Social and feedback prompts

void AnalyticManager::EventLoggedInFacebook() {
  LogEvent("logged_in_facebook");
}

void AnalyticManager::EventSocialSharing() {
  LogEvent("social_sharing");
}

void AnalyticManager::EventFeedbackDontLikeClick(int currentLevel) {
  LogEvent("feedback_dont_like_click", {Param("current_level", Text(currentLevel))});
}

void AnalyticManager::EventFeedbackCloseClick(int currentLevel) {
  LogEvent("feedback_close_click", {Param("current_level", Text(currentLevel))});
}

void AnalyticManager::EventFeedbackLikeClick(int currentLevel) {
  LogEvent("feedback_like_click", {Param("current_level", Text(currentLevel))});
}

// Currencies

void AnalyticManager::EventCoinsEarned(int currentLevel, RestaurantType currentRestaurant, int value) {
  // The restaurant goes out as its enum text here, whereas the revenue events put its number in
  // their names.
  LogEvent("coins_earned",
           {Param("current_level", Text(currentLevel)),
            Param("current_restaurant", engine::EnumName(currentRestaurant)), Param("value", Text(value))});
}

void AnalyticManager::EventCoinsSpent(int currentLevel, RestaurantType currentRestaurant, int value) {
  LogEvent("coins_spent",
           {Param("current_level", Text(currentLevel)),
            Param("current_restaurant", engine::EnumName(currentRestaurant)), Param("value", Text(value))});
}

void AnalyticManager::EventGemsEarned(game::GemsEarned location, int currentLevel, int value) {
  LogEvent("gems_earned", {Param("location_of_earn_gems", engine::EnumName(location)),
                           Param("current_level", Text(currentLevel)), Param("value", Text(value))});
}

void AnalyticManager::EventGemsSpent(game::GemsSpent location, int currentLevel, int value) {
  LogEvent("gems_spent", {Param("location_of_earn_gems", engine::EnumName(location)),
                          Param("current_level", Text(currentLevel)), Param("value", Text(value))});
}

// Purchases

void AnalyticManager::EventFirstPurchase(int currentLevel, std::string_view packageId) {
  // Nothing here remembers earlier purchases; the caller decides which one counts as the first.
  LogEvent("first_purchase",
           {Param("current_level", Text(currentLevel)), Param("package_id", Text(packageId))});
}

void AnalyticManager::EventPurchaseDealMain(int currentLevel, std::string_view packageId, int gemsInventory,
                                            int timeSpentInTheGameInMinutes) {
  LogEvent("purchase_deal_main",
           {Param("current_level", Text(currentLevel)), Param("package_id", Text(packageId)),
            Param("gems_inventory", Text(gemsInventory)),
            Param("time_spent_in_the_game_in_minutes", Text(timeSpentInTheGameInMinutes))});
}

void AnalyticManager::EventPurchaseNoAds(int currentLevel) {
  LogEvent("purchase_noads", {Param("current_level", Text(currentLevel))});
}

void AnalyticManager::EventPurchaseNoAdsBundle(int currentLevel, int gemsInventory) {
  LogEvent("purchase_noads_bundle",
           {Param("current_level", Text(currentLevel)), Param("gems_inventory", Text(gemsInventory))});
}

void AnalyticManager::EventPurchasePiggyBank(int currentLevel, int gemsInventory) {
  LogEvent("purchase_piggy_bank",
           {Param("current_level", Text(currentLevel)), Param("gems_inventory", Text(gemsInventory))});
}

void AnalyticManager::EventPurchaseUnlimitedLives(int currentLevel, int gemsInventory) {
  LogEvent("purchase_unlimited_lives",
           {Param("current_level", Text(currentLevel)), Param("gems_inventory", Text(gemsInventory))});
}

void AnalyticManager::EventPurchaseBank(int currentLevel, std::string_view packageId, int gemsInventory) {
  LogEvent("purchase_bank", {Param("current_level", Text(currentLevel)), Param("package_id", Text(packageId)),
                             Param("gems_inventory", Text(gemsInventory))});
}

void AnalyticManager::EventPurchaseCompleted(int currentLevel, std::string_view packageId, float value) {
  // Only the price is numeric for the back-ends; the level and package stay text, as in the other
  // purchase events.
  const AnalyticParameters parameters{AnalyticParameter::Text("current_level", Text(currentLevel)),
                                      AnalyticParameter::Text("package_id", Text(packageId)),
                                      AnalyticParameter::Double("value", static_cast<double>(value))};
  // The log formats the float itself, not the widened double: 4.99f reads "4.99", while its double
  // would read about 4.98999977.
  const AnalyticPairs pairs{Param("current_level", Text(currentLevel)), Param("package_id", Text(packageId)),
                            Param("value", Format(value))};
  LogEvent("purchase_completed", parameters, pairs);
}

void AnalyticManager::EventPurchaserDollars(int dollars) {
  // The caller chooses the amount; 10 gives "purchaser_10dollars", with no underscore after the
  // number.
  LogEvent("purchaser_" + Text(dollars) + "dollars");
}

// Ads

void AnalyticManager::EventInterstitialAdWatched() {
  LogEvent("interstitial_ad_watched");
}

void AnalyticManager::EventInterstitialCalledByGame() {
  LogEvent("interstitial_called_by_game");
}

void AnalyticManager::EventRewardedAdWatched() {
  LogEvent("rewarded_ad_watched");
}

void AnalyticManager::EventRewardedAdsCount(int count) {
  // The count is part of the name, so 3 gives "rewarded_ads_3", a different event from
  // "rewarded_ads_4".
  LogEvent("rewarded_ads_" + Text(count));
}

void AnalyticManager::EventRewardButtonClicked() {
  LogEvent("reward_button_clicked");
}

void AnalyticManager::EventAdImpression(std::string_view name, const AdRevenueInfo& information) {
  // One paid ad thus sends three events: the overall total, the restaurant's total and the named
  // impression. For a revenue of 0.0000234 the first two carry 0.00002 and the last carries
  // 0.0000234.
  EventTotalRevenue(information.Revenue);
  const std::string valueString = Format(information.Revenue);
  const AnalyticParameters parameters{AnalyticParameter::Text("ad_platform", std::string(kAdPlatform)),
                                      AnalyticParameter::Text("ad_source", information.NetworkName),
                                      AnalyticParameter::Text("ad_unit_name", information.AdUnitIdentifier),
                                      AnalyticParameter::Text("ad_format", information.AdFormat),
                                      AnalyticParameter::Double("value", information.Revenue),
                                      AnalyticParameter::Text("value_string", valueString),
                                      AnalyticParameter::Text("currency", std::string(kAdCurrency))};
  // The log pairs leave out the numeric value, because value_string already shows the same amount.
  const AnalyticPairs pairs{Param("ad_platform", std::string(kAdPlatform)),
                            Param("ad_source", information.NetworkName),
                            Param("ad_unit_name", information.AdUnitIdentifier),
                            Param("ad_format", information.AdFormat),
                            Param("value_string", valueString),
                            Param("currency", std::string(kAdCurrency))};
  LogEvent(name, parameters, pairs);
}

// Revenue

void AnalyticManager::EventTotalRevenuePurchase(double value) {
  // Sends the purchase event alone, so a purchase enters "total_revenue_event" only if
  // EventTotalRevenue is called as well. In restaurant 2 the name ends in "purchase_restaurant_2".
  AnalyticParameters parameters;
  AnalyticPairs pairs;
  RevenueParameters(value, parameters, pairs);
  LogEvent("total_revenue_event_purchase_restaurant_" + Text(LevelRestaurant()), parameters, pairs);
}

void AnalyticManager::EventTotalRevenue(double value) {
  // One set of lists serves both events below, so the overall and restaurant amounts cannot
  // differ.
  AnalyticParameters parameters;
  AnalyticPairs pairs;
  RevenueParameters(value, parameters, pairs);
  LogEvent("total_revenue_event", parameters, pairs);
  EventTotalRevenueRestaurant(parameters, pairs);
}

void AnalyticManager::EventTotalRevenueRestaurant(const AnalyticParameters& parameters,
                                                  const AnalyticPairs& pairs) {
  // No underscore precedes the number, unlike in the purchase event: 2 gives
  // "total_revenue_restaurant2". The restaurant is the one current at the time of sending.
  LogEvent("total_revenue_restaurant" + Text(LevelRestaurant()), parameters, pairs);
}

}  // namespace game
