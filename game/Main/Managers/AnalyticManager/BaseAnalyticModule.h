#pragma once
// The common base of the analytics modules that the game-flow states, the
// lobby and the level add for their own lifetime: it listens to payments,
// ads and their revenue, currency changes, the session minute marks, the
// Food Rush steps and the social login, and turns them into analytics
// events and session bookkeeping. Only one analytics module is alive at a
// time, so no event is raised twice.
//
//   AddModule<LobbyAnalyticModule>();   // the state disposes it when it is left
//
// Initialize subscribes, and Dispose unsubscribes, in one fixed order: the
// social login, PAYMENT_SUCCEEDED, PAYMENT_FIRST_SUCCEEDED, the store's
// changes with delta, the Food Rush steps, window openings, rewarded ads
// watched and clicked, the session minutes, then the revenue reports of
// rewarded and interstitial ads.
//
// A purchase raises its pack event, crosses the dollar marks (2, 5, 10, 15,
// 20, 30, 40, 50; each once a profile, smallest first), then the completed
// purchase and the revenue events. Gem changes are reported only when the
// session holds a context for them, which the report then clears.
//
// Injected: AnalyticManager, SessionManager, UserManager, StorageManager,
// MapManager, FacebookManager, GameConfig, PaymentManager, LiveOpsManager,
// WindowManager, GameStateManager, AdsManager, SingularSDKManager.
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "Main/Config/PackId.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/AnalyticManager/AdRevenueInfo.h"
#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class AdsManager;
class FacebookManager;
class GameConfig;
class GameStateManager;
class LiveOpsManager;
class MapManager;
class PaymentManager;
class SessionManager;
class SingularSDKManager;
class StorageManager;
class UserManager;
class WindowManager;
struct LoginFacebookUserData;
struct PaymentResult;

class BaseAnalyticModule : public Module<> {
 public:
  static constexpr std::string_view kAdImpressionRewarded = "ad_impression";
  static constexpr std::string_view kAdImpressionInterstitial = "ad_impression";
  static constexpr std::string_view kCurrency = "USD";
  // The ad platform's name in the revenue events.
  static constexpr std::string_view kProductSKU = AnalyticManager::kAdPlatform;
  static constexpr int k2Dollars = 2;
  static constexpr int k5Dollars = 5;
  static constexpr int k10Dollars = 10;
  static constexpr int k15Dollars = 15;
  static constexpr int k20Dollars = 20;
  static constexpr int k30Dollars = 30;
  static constexpr int k40Dollars = 40;
  static constexpr int k50Dollars = 50;

  BaseAnalyticModule();

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  // The index of the player's current level.
  int Level() const;

  AnalyticManager* _analyticManager = nullptr;
  SessionManager* _sessionManager = nullptr;
  UserManager* _userManager = nullptr;
  StorageManager* _storageManager = nullptr;
  MapManager* _mapManager = nullptr;
  FacebookManager* _facebookManager = nullptr;
  const GameConfig* _gameConfig = nullptr;
  PaymentManager* _paymentManager = nullptr;
  LiveOpsManager* _liveOpsManager = nullptr;
  WindowManager* _windowManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  AdsManager* _adsManager = nullptr;
  SingularSDKManager* _singularSDKManager = nullptr;

  // Rewarded-ad totals that raise "rewarded_ads_{0}".
  std::vector<int> _rewardedAdsCount;
  // Rewarded-ad totals passed to the attribution service.
  std::vector<int> _rewardedAdsSingularCount;
  // Dollar marks passed to the attribution service.
  std::vector<int> _purchaserDollarsSingularCount;
  // The packs that count as bank packs.
  std::vector<PackId> _bankPackId;

 private:
  void OnLoggedIn(const LoginFacebookUserData& data);
  void OnPaymentSucceeded(const PaymentResult& result);
  void OnPaymentFirstSucceeded(const PaymentResult& result);
  void OnEntityChangedWithDelta(EntityType type, int delta);
  void OnFoodRushCollected(int step);
  void OnWindowPopupOpen(WindowPopUp window);
  void OnRewardedAdsWatched(std::string placement);
  void OnRewardedAdsClick();
  void OnSessionMinutes(int minutes);
  void OnRewardedAdRevenuePaid(const std::string& adUnitId, const AdRevenueInfo& information);
  void OnInterstitialAdRevenuePaid(const std::string& adUnitId, const AdRevenueInfo& information);
  // Raises the pack's own event, if it has one.
  void RaisePackEvent(const PaymentResult& result, int level, int gems);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseAnalyticModule, "Game.Analytic.BaseAnalyticModule")
