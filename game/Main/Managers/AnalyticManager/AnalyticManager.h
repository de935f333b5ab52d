#pragma once
// The one place where analytics events get their names and parameters. Each
// Event... operation builds one event, writes it to the log on channel
// AnalyticEvents and hands it to every back-end (FireBaseManager, which
// forwards it to the hosted analytics service):
//
//   _analyticManager->EventLevelStart(levelIndex, gems, coins);
//   // AnalyticEvents: "level_start\nParams:\nParam: current_level Value: 3\n..."
//
// Log texts: "{name}\nParams:\n" followed by "With out params\n" for an event
// without parameters, "Param: {key} Value: {value}\n" for each text pair, or
// "[key, value]" for each pair of a typed event, with no separator.
// Revenue is rounded to 5 decimals, halves to the even neighbour; its
// value_string is the en-US general number text ("4.99", "2E-05").
// Integers are decimal texts.
//
// Injected: LoadingEvents (SLOW_INTERNET_CONNECTION), ICurrentLevelProvider
// (the current level's restaurant names the per-restaurant revenue events).
// Keeps no state beyond its back-ends. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Main/Config/RestaurantType.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/AnalyticManager/AdRevenueInfo.h"
#include "Main/Managers/AnalyticManager/BaseAnalyticManager.h"
#include "Main/Managers/AnalyticManager/ICurrentLevelProvider.h"
#include "Main/Managers/LoadingManager/LoadingEvents.h"
#include "Main/Managers/SessionManager/GemsEarned.h"
#include "Main/Managers/SessionManager/GemsSpent.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class AnalyticManager : public virtual IInjectable, public virtual IDisposable {
 public:
  static constexpr std::string_view kParams = "\nParams:\n";
  static constexpr std::string_view kWithOutParams = "With out params\n";
  static constexpr double kPriceDelimiter = 100000.0;
  // The name under which our ads mediation reports ad revenue.
  static constexpr std::string_view kAdPlatform = "StandInAds";
  static constexpr std::string_view kPurchaseCurrency = "EUR";
  static constexpr std::string_view kAdCurrency = "USD";

  AnalyticManager() = default;
  AnalyticManager(const AnalyticManager&) = delete;
  AnalyticManager& operator=(const AnalyticManager&) = delete;

  // Adds the FireBaseManager back-end, initialises every back-end, listens to
  // the loading screen's slow-connection tip. Once per service set.
  void Initialize();
  void Dispose() override;

  static AnalyticPair Param(std::string name, std::string value) {
    return {std::move(name), std::move(value)};
  }
  // round(value x 100000) / 100000, halves to even.
  static double RoundRevenue(double value);

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, const AnalyticPairs& pairs);
  // The pairs go to the log only.
  void LogEvent(std::string_view name, const AnalyticParameters& parameters, const AnalyticPairs& pairs);

  // The level
  void EventLevelWin(int currentLevel, int attemptsToWin, int boostersUsedToWin);
  void EventLevelFail(int currentLevel, std::string_view reasonOfFail, std::string_view boostersUsed);
  void EventLevelStart(int currentLevel, int totalGems, int totalCoins);
  void EventLevelExtraWin();
  void EventLevelExtraFail();
  void EventLevelExtraStart();
  void EventBoosterUsed(EntityType whichBooster, int currentLevel);

  // Days, sessions, start-up
  void EventDay(int day, int currentLevel);
  void EventOpenSession(int session);
  void EventSessionMinutes(int minutes);
  void EventSlowStartFirstOpen(int seconds);
  void EventSlowStartSecondOpen(int seconds);
  void EventLowPerformance();
  void EventSlowInternetConnection();

  // The lobby and live-ops
  void EventLivesRefiledWithGems(int currentLevel);
  void EventRestaurantComplete(int restaurantIndex);
  void EventGroupComplete(int restaurantIndex, int group);
  void GardenPartyStep_1();
  void GardenPartyStep_6();
  void EventFoodRushCompleteStep(int step);
  void EventAchievementCompleted(std::string_view achievementName, int currentLevel);
  void EventCustomerAcquired(EntityType whichCustomer, int currentLevel);
  void EventTutorial(std::string_view name);

  // Social and feedback prompts
  void EventLoggedInFacebook();
  void EventSocialSharing();
  void EventFeedbackDontLikeClick(int currentLevel);
  void EventFeedbackCloseClick(int currentLevel);
  void EventFeedbackLikeClick(int currentLevel);

  // Currencies
  void EventCoinsEarned(int currentLevel, RestaurantType currentRestaurant, int value);
  void EventCoinsSpent(int currentLevel, RestaurantType currentRestaurant, int value);
  void EventGemsEarned(game::GemsEarned location, int currentLevel, int value);
  void EventGemsSpent(game::GemsSpent location, int currentLevel, int value);

  // Purchases
  void EventFirstPurchase(int currentLevel, std::string_view packageId);
  void EventPurchaseDealMain(int currentLevel, std::string_view packageId, int gemsInventory,
                             int timeSpentInTheGameInMinutes);
  void EventPurchaseNoAds(int currentLevel);
  void EventPurchaseNoAdsBundle(int currentLevel, int gemsInventory);
  void EventPurchasePiggyBank(int currentLevel, int gemsInventory);
  void EventPurchaseUnlimitedLives(int currentLevel, int gemsInventory);
  void EventPurchaseBank(int currentLevel, std::string_view packageId, int gemsInventory);
  // value: the pack's configured price, sent widened to a double, logged as
  // the float's shortest text.
  void EventPurchaseCompleted(int currentLevel, std::string_view packageId, float value);
  void EventPurchaserDollars(int dollars);

  // Ads
  void EventInterstitialAdWatched();
  void EventInterstitialCalledByGame();
  void EventRewardedAdWatched();
  void EventRewardedAdsCount(int count);
  void EventRewardButtonClicked();
  // "total_revenue_event" of the revenue first, then the named event with the
  // revenue unrounded in dollars.
  void EventAdImpression(std::string_view name, const AdRevenueInfo& information);

  // Revenue (rounded), currency "EUR"
  void EventTotalRevenuePurchase(double value);
  // "total_revenue_event", then EventTotalRevenueRestaurant with the same parameters.
  void EventTotalRevenue(double value);
  void EventTotalRevenueRestaurant(const AnalyticParameters& parameters, const AnalyticPairs& pairs);

 protected:
  PD_INJECT(IInjectable, &AnalyticManager::_loadingEvents, &AnalyticManager::_levelProvider)

 private:
  // The numeric kind of the current level's restaurant, 0 without one.
  int LevelRestaurant() const;
  void RevenueParameters(double value, AnalyticParameters& parameters, AnalyticPairs& pairs) const;
  void WriteLog(std::string_view name, std::string_view parameterText) const;
  void OnSlowInternetConnection() { EventSlowInternetConnection(); }

  LoadingEvents* _loadingEvents = nullptr;
  ICurrentLevelProvider* _levelProvider = nullptr;
  std::vector<std::unique_ptr<BaseAnalyticManager>> _analyticManagers;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AnalyticManager, "Game.Managers.AnalyticManager")
