#pragma once
// The ad placements with their caps, and the rewarded and interstitial ads.
// Each placement ("more_coins", "double_coins", ...) has limits from the
// configuration (cool-down after an offer, activation level, per level, per
// day, days since the first start) and counters in the profile (slot
// AdsSettings). A feature asks IsAdsAvailable (a true answer starts the
// cool-down; PeekAdsAvailable answers alike without it), shows with TryToShowRewarded, grants on REWARDED_ADS_WATCHED
// for its own key and records the watch with SetCap. "10_seconds_ad" counts
// on "1_customer_ad"; that one and "interstitial" are offered only to players
// who never bought anything. A key that is not registered is unavailable.
//
//   if (_adsManager->IsAdsAvailable("more_coins")) _adsManager->TryToShowRewarded("more_coins");
//   void OnWatched(const std::string& key) { if (key == "more_coins") { Grant(); _adsManager->SetCap(key); } }
//
// The ads service is started with the user's consent as the consent steps
// left it: without it no user id and non-personalised ads only. The SDK key
// comes from the app configuration and is never logged.
//
// Injected: DataManager, DateTimeManager, UserManager, PaymentManager,
// WindowManager, SessionManager, Timer. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/ADSInfo.h"
#include "Main/Config/NoAdsPackInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/AdsManager/AdsSettingsModel.h"
#include "Main/Managers/AnalyticManager/AdRevenueInfo.h"
#include "engine/Ads/IAdsListener.h"
#include "engine/Core/DateTime.h"

namespace game {

class ActionBase;
class BaseAdsProxy;
class DataManager;
class DateTimeManager;
class PaymentManager;
class SessionManager;
class Timer;
class UserManager;
class WindowManager;

class AdsManager : public Manager, public engine::IAdsListener {
 public:
  static constexpr const char* kMoreCoins = "more_coins";
  static constexpr const char* kMoreDiamonds = "bank_exit_lobby_but";
  static constexpr const char* kFailedCustomers = "1_customer_ad";
  static constexpr const char* kFailedSeconds = "10_seconds_ad";
  static constexpr const char* kDoubleCoins = "double_coins";
  static constexpr const char* kSecondChance = "second_chance_ad";
  static constexpr const char* kIntersititial = "interstitial";
  static constexpr const char* kDailyBonus = "daily_bonus";
  static constexpr const char* kRefreshDailyTask = "refresh_daily_task";
  static constexpr const char* kFreeLives = "free_lives";
  static constexpr const char* kNoAds = "no_ads";
  static constexpr const char* kNoAdsPack = "no_ads_pack";
  static constexpr double kMaxSecondsDelay = 5.0;

  // An interstitial was shown to its end (the placement name).
  OneListener<std::string> INTERSTITAL_ADS_WATCHED;
  // An interstitial starts to show.
  OneListener<> INTERSTITAL_ADS_CLICK;
  // A rewarded ad paid its reward (the placement name).
  OneListener<std::string> REWARDED_ADS_WATCHED;
  // A rewarded ad starts to show.
  OneListener<> REWARDED_ADS_CLICK;
  // The mediation's revenue report of a shown rewarded or interstitial ad
  // (the ad unit id and what it paid).
  OneListener<const std::string&, const AdRevenueInfo&> REWARDED_AD_REVENUE_PAID;
  OneListener<const std::string&, const AdRevenueInfo&> INTERSTITIAL_AD_REVENUE_PAID;

  AdsManager();
  ~AdsManager() override;

  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override;

  // May the placement be offered now; a true answer starts its cool-down.
  virtual bool IsAdsAvailable(const std::string& name);
  // The same answer without starting the cool-down: for buttons and offers
  // that only decide whether to show themselves.
  virtual bool PeekAdsAvailable(const std::string& name);
  // "interstitial": an interstitial is loaded; any other key: a rewarded ad.
  virtual bool IsVideoAvailable(const std::string& name);
  virtual void TryToShowIntersititial(const std::string& name);
  // Shows the placement's rewarded ad; REWARDED_ADS_WATCHED reports the reward.
  virtual void TryToShowRewarded(const std::string& name);
  // One watched ad of the placement, today and in this level; saves.
  virtual void SetCap(const std::string& name);
  // Zeroes the placement's per-level count; saves.
  virtual void ResetPerLevel(const std::string& name);
  // After a lost level: the want-more-coins popup while "more_coins" is available.
  void GenerateAutoOpenLoseActions(std::vector<std::shared_ptr<ActionBase>>& actions);
  // No purchase was ever made.
  bool AdsEnabled() const;
  bool NoAdsOfferAvailable() const;
  std::shared_ptr<const NoAdsPackInfo> NoAds() const { return _noAds; }
  std::shared_ptr<const NoAdsPackInfo> NoAdsPack() const { return _noAdsPack; }
  void OpenAdsDebugger();
  const AdsSettingsModel& Model() const { return _model; }
  // The placement a show was started with (empty before the first).
  const std::string& LastShownPlacement() const { return _shownPlacement; }

  // The ads service's answers.
  void OnSdkInitialized() override;
  void OnAdLoaded(engine::AdFormat format, const std::string& unit) override;
  void OnAdLoadFailed(engine::AdFormat format, const std::string& unit, int errorCode) override;
  void OnAdClicked(engine::AdFormat format, const std::string& unit) override;
  void OnAdReceivedReward(const std::string& unit, const std::string& placement) override;
  void OnAdHidden(engine::AdFormat format, const std::string& unit, const std::string& placement) override;
  void OnAdDisplayFailed(engine::AdFormat format, const std::string& unit, const std::string& placement) override;
  void OnAdRevenuePaid(engine::AdFormat format, const engine::AdInfo& info) override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  static std::string Lookup(const std::string& name);
  // The placement's counters when it may be offered now, else null.
  ADSModel* Offerable(const std::string& name);
  engine::DateTime Now() const;
  void Save();
  void CloseLoading();
  void OpenNoInventory(const std::string& placement);
  BaseAdsProxy* ProxyOf(engine::AdFormat format) const;

  DataManager* _dataManager = nullptr;
  DateTimeManager* _dateTimeManager = nullptr;
  UserManager* _userManager = nullptr;
  PaymentManager* _paymentManager = nullptr;
  WindowManager* _windowManager = nullptr;
  SessionManager* _sessionManager = nullptr;
  Timer* _timer = nullptr;
  const GameConfig* _gameConfig = nullptr;
  AdsSettingsModel _model;
  std::shared_ptr<const NoAdsPackInfo> _noAds;
  std::shared_ptr<const NoAdsPackInfo> _noAdsPack;
  engine::DateTime _timeRewards = engine::DateTime::MinValue();
  std::map<std::string, ADSInfo> _adsInfoMap;
  std::unique_ptr<BaseAdsProxy> _adsRewardedProxy;
  std::unique_ptr<BaseAdsProxy> _adsIntersititialProxy;
  std::string _shownPlacement;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AdsManager, "Game.Managers.AdsManager")
