/*
 * Turns signals of the payment, ads, storage, window, session and other services into calls on
 * AnalyticManager, and for some of them on SingularSDKManager. The session service is the shared
 * state between the handlers: opening a window leaves a gem context there, and a later gem change
 * reads it, reports it and clears it. The dollar balance and the rewarded-ad count also live in
 * the session, so marks are judged against its totals and not against anything kept in the module.
 * Initialize and Dispose have to mirror each other, signal by signal. A service that was not
 * injected is skipped, along with whatever depends on it.
 */
#include "Main/Managers/AnalyticManager/BaseAnalyticModule.h"

#include <algorithm>
#include <array>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Callback.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/FacebookManager/FacebookManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/SingularSDKManager/SingularSDKManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/States/GamePlayState.h"
#include "Main/States/LobbyState.h"

namespace game {

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The attribution lists are filters with different reach. A dollar value in
// _purchaserDollarsSingularCount works only if it is also one of the marks in OnPaymentSucceeded,
// since it is looked up inside that loop. The two rewarded-ad lists are tested independently, so a
// total may stand in either one alone.
BaseAnalyticModule::BaseAnalyticModule()
    : _rewardedAdsCount{10, 20, 30, 40, 50},
      _rewardedAdsSingularCount{10, 20, 50},
      _purchaserDollarsSingularCount{5, 10, 15, 30, 50},
      _bankPackId{PackId::BestDealPack, PackId::ApprenticePack, PackId::ChefHelperPack, PackId::Gems100,
                  PackId::Gems1300,     PackId::Gems3400,       PackId::Gems600,        PackId::Gems14400,
                  PackId::Gems7000,     PackId::MasterChefPack, PackId::StarterPack,    PackId::TopChefPack} {
}

// A derived module with fields of its own calls this first and then adds them, as this one does
// with IInjectable. A pointer left out of the list keeps its nullptr default, and the null checks
// then silently drop its events.
void BaseAnalyticModule::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&BaseAnalyticModule::_analyticManager, &BaseAnalyticModule::_sessionManager,
                &BaseAnalyticModule::_userManager, &BaseAnalyticModule::_storageManager,
                &BaseAnalyticModule::_mapManager, &BaseAnalyticModule::_facebookManager,
                &BaseAnalyticModule::_gameConfig, &BaseAnalyticModule::_paymentManager,
                &BaseAnalyticModule::_liveOpsManager, &BaseAnalyticModule::_windowManager,
                &BaseAnalyticModule::_gameStateManager, &BaseAnalyticModule::_adsManager,
                &BaseAnalyticModule::_singularSDKManager);
}

// Each callback is the pair of this object and a handler, and Dispose builds the same pair again
// to take it off. A subscription added here therefore needs its twin there.
void BaseAnalyticModule::Initialize() {
  if (_facebookManager != nullptr)
    _facebookManager->LOGEDIN_SUCCESSFULLY.Add({this, &BaseAnalyticModule::OnLoggedIn});
  if (_paymentManager != nullptr) {
    _paymentManager->PAYMENT_SUCCEEDED.Add({this, &BaseAnalyticModule::OnPaymentSucceeded});
    _paymentManager->PAYMENT_FIRST_SUCCEEDED.Add({this, &BaseAnalyticModule::OnPaymentFirstSucceeded});
  }
  if (_storageManager != nullptr) {
    _storageManager->ENTITY_CHANGED_WITH_DELTA.Add({this, &BaseAnalyticModule::OnEntityChangedWithDelta});
  }
  if (_liveOpsManager != nullptr) {
    _liveOpsManager->FOOD_RUSH_COLLECTED.Add({this, &BaseAnalyticModule::OnFoodRushCollected});
  }
  if (_windowManager != nullptr)
    _windowManager->WINDOW_POPUP_OPEN.Add({this, &BaseAnalyticModule::OnWindowPopupOpen});
  if (_adsManager != nullptr) {
    _adsManager->REWARDED_ADS_WATCHED.Add({this, &BaseAnalyticModule::OnRewardedAdsWatched});
    _adsManager->REWARDED_ADS_CLICK.Add({this, &BaseAnalyticModule::OnRewardedAdsClick});
  }
  if (_sessionManager != nullptr)
    _sessionManager->SESSION_MINUTES.Add({this, &BaseAnalyticModule::OnSessionMinutes});
  // The ads service is tested a second time, not merged with the block above, so that the session
  // minutes keep their place in the subscription order.
  if (_adsManager != nullptr) {
    _adsManager->REWARDED_AD_REVENUE_PAID.Add({this, &BaseAnalyticModule::OnRewardedAdRevenuePaid});
    _adsManager->INTERSTITIAL_AD_REVENUE_PAID.Add({this, &BaseAnalyticModule::OnInterstitialAdRevenuePaid});
  }
}

void BaseAnalyticModule::Dispose() {
  if (_facebookManager != nullptr) {
    _facebookManager->LOGEDIN_SUCCESSFULLY.Remove({this, &BaseAnalyticModule::OnLoggedIn});
  }
  if (_paymentManager != nullptr) {
    _paymentManager->PAYMENT_SUCCEEDED.Remove({this, &BaseAnalyticModule::OnPaymentSucceeded});
    _paymentManager->PAYMENT_FIRST_SUCCEEDED.Remove({this, &BaseAnalyticModule::OnPaymentFirstSucceeded});
  }
  if (_storageManager != nullptr) {
    _storageManager->ENTITY_CHANGED_WITH_DELTA.Remove({this, &BaseAnalyticModule::OnEntityChangedWithDelta});
  }
  if (_liveOpsManager != nullptr) {
    _liveOpsManager->FOOD_RUSH_COLLECTED.Remove({this, &BaseAnalyticModule::OnFoodRushCollected});
  }
  if (_windowManager != nullptr) {
    _windowManager->WINDOW_POPUP_OPEN.Remove({this, &BaseAnalyticModule::OnWindowPopupOpen});
  }
  if (_adsManager != nullptr) {
    _adsManager->REWARDED_ADS_WATCHED.Remove({this, &BaseAnalyticModule::OnRewardedAdsWatched});
    _adsManager->REWARDED_ADS_CLICK.Remove({this, &BaseAnalyticModule::OnRewardedAdsClick});
  }
  if (_sessionManager != nullptr) {
    _sessionManager->SESSION_MINUTES.Remove({this, &BaseAnalyticModule::OnSessionMinutes});
  }
  if (_adsManager != nullptr) {
    _adsManager->REWARDED_AD_REVENUE_PAID.Remove({this, &BaseAnalyticModule::OnRewardedAdRevenuePaid});
    _adsManager->INTERSTITIAL_AD_REVENUE_PAID.Remove(
        {this, &BaseAnalyticModule::OnInterstitialAdRevenuePaid});
  }
}

// Falls back to 0 without a user service, so events are still raised, with level 0.
int BaseAnalyticModule::Level() const {
  return _userManager != nullptr ? _userManager->LevelInfo().Index : 0;
}

void BaseAnalyticModule::OnLoggedIn(const LoginFacebookUserData&) {
  // The login data (the account key, the name) never reaches the analytics.
  if (_analyticManager != nullptr) _analyticManager->EventLoggedInFacebook();
}

// The event goes out only if IsFirstPurchasedOccurred() still reads false while the signal is
// being handled. Whether the payment service sets that flag before or after raising the signal
// therefore decides the result.
void BaseAnalyticModule::OnPaymentFirstSucceeded(const PaymentResult& result) {
  if (_analyticManager == nullptr || _paymentManager == nullptr) return;
  if (!_paymentManager->IsFirstPurchasedOccurred())
    _analyticManager->EventFirstPurchase(Level(), result.StoreId);
}

// Expects a non-null _analyticManager, which OnPaymentSucceeded has checked. Each case raises the
// analytics event and picks the matching attribution id, and the shared send at the end passes
// that id on. The gems argument is the stored balance read by the caller, not the content of the
// pack.
void BaseAnalyticModule::RaisePackEvent(const PaymentResult& result, int level, int gems) {
  using S = SingularSDKManager;
  std::string_view eventId;
  switch (result.PackId) {
    case PackId::PurchaseDeal: {
      const int minutes = _sessionManager != nullptr ? _sessionManager->TimeInGame() : 0;
      _analyticManager->EventPurchaseDealMain(level, result.StoreId, gems, minutes);
      eventId = S::kEventID_purchase_deal_main;
      break;
    }
    case PackId::NoAds:
      _analyticManager->EventPurchaseNoAds(level);
      eventId = S::kEventID_purchase_noads;
      break;
    case PackId::NoAdsPack:
      _analyticManager->EventPurchaseNoAdsBundle(level, gems);
      eventId = S::kEventID_purchase_noads_bundle;
      break;
    case PackId::PiggyBank300:
    case PackId::PiggyBank500:
      _analyticManager->EventPurchasePiggyBank(level, gems);
      eventId = S::kEventID_purchase_piggy_bank;
      break;
    case PackId::UnlimitedLivesPack:
      _analyticManager->EventPurchaseUnlimitedLives(level, gems);
      eventId = S::kEventID_purchase_unlimited_lives;
      break;
    default:
      // A pack found neither in the cases nor in the bank list leaves here, before the shared
      // send, so no unset id reaches the attribution service. The caller still goes on with the
      // dollar marks and the revenue events. A new bank pack has to be added to _bankPackId to be
      // reported.
      if (!Contains(_bankPackId, result.PackId)) return;
      _analyticManager->EventPurchaseBank(level, result.StoreId, gems);
      eventId = S::kEventID_purchase_bank;
      break;
  }
  if (_singularSDKManager != nullptr) _singularSDKManager->SendEvent(eventId);
}

// Level and gems are read once, before any event, so the pack event and the completed purchase
// carry the same level. Without a session service the dollar marks are skipped, but the purchase
// and revenue events are still raised.
void BaseAnalyticModule::OnPaymentSucceeded(const PaymentResult& result) {
  if (_analyticManager == nullptr) return;
  const int level = Level();
  const int gems = _storageManager != nullptr ? _storageManager->Gems() : 0;
  RaisePackEvent(result, level, gems);

  if (_sessionManager != nullptr) {
    // The balance has to be read on both sides of AddDollarBalance, because a mark counts as
    // crossed only when the old balance lies below it and the new one reaches it.
    const float start = _sessionManager->BalanceDollars();
    _sessionManager->AddDollarBalance(result.Value);
    const float balance = _sessionManager->BalanceDollars();
    constexpr std::array<int, 8> kMarks{k2Dollars,  k5Dollars,  k10Dollars, k15Dollars,
                                        k20Dollars, k30Dollars, k40Dollars, k50Dollars};
    // One purchase can cross several marks. If the balance goes from 4 to 13.99, mark 2 is skipped
    // because the start is already past it, 5 and 10 are raised, and 15 and above are not reached.
    // Landing exactly on a mark counts as reaching it, and the next purchase then starts at the
    // mark and does not raise it again. Of the marks crossed, only those in
    // _purchaserDollarsSingularCount go to the attribution service, so 20 and 40 stay in the
    // analytics.
    for (const int mark : kMarks) {
      if (balance < static_cast<float>(mark) || start >= static_cast<float>(mark)) continue;
      _analyticManager->EventPurchaserDollars(mark);
      if (_singularSDKManager != nullptr && Contains(_purchaserDollarsSingularCount, mark)) {
        _singularSDKManager->SendEventPurchaserDollars(mark);
      }
    }
  }

  if (_singularSDKManager != nullptr) _singularSDKManager->SendEventIAPBougth(result);
  _analyticManager->EventPurchaseCompleted(level, result.StoreId, result.Value);
  _analyticManager->EventTotalRevenuePurchase(result.Value);
  _analyticManager->EventTotalRevenue(result.Value);
}

// Handles booster use, coin spending and gem changes. Spending arrives as a negative delta and is
// negated for the events, so a change of -30 coins is reported as 30 spent. Coins earned are not
// reported here; LobbyAnalyticModule does that from the same signal.
void BaseAnalyticModule::OnEntityChangedWithDelta(EntityType type, int delta) {
  if (_sessionManager == nullptr || _analyticManager == nullptr) return;
  if (delta < 0 && type != EntityType::None && EntityExtension::ToBooster(type) != BoosterType::None &&
      EntityExtension::IsEntityEqualBooster(type)) {
    _sessionManager->AddBoostersCount();
  }
  if (delta < 0 && EntityExtension::IsEntityEqualCoins(type)) {
    _analyticManager->EventCoinsSpent(Level(), _sessionManager->CoinsSpent, -delta);
  }
  if (type != EntityType::Gems) return;
  if (delta < 0) {
    // The context is good for one report. After the MoreLives window opens, a change of -12 gems
    // is reported as 12 spent on Lives and the context returns to None; another spend before a new
    // context is set is not reported.
    if (_sessionManager->GemsSpent == GemsSpent::None) return;
    const game::GemsSpent location = _sessionManager->GemsSpent;
    _analyticManager->EventGemsSpent(location, Level(), -delta);
    _sessionManager->GemsSpent = GemsSpent::None;
  } else {
    // GemsEarned is not set in this module: whoever grants the gems has to set it in the session
    // before the storage changes, or the gain goes unreported.
    if (_sessionManager->GemsEarned == GemsEarned::None) return;
    const game::GemsEarned location = _sessionManager->GemsEarned;
    _analyticManager->EventGemsEarned(location, Level(), delta);
    _sessionManager->GemsEarned = GemsEarned::None;
  }
}

void BaseAnalyticModule::OnFoodRushCollected(int step) {
  if (_analyticManager != nullptr) _analyticManager->EventFoodRushCompleteStep(step);
}

// Records in advance what the next gem spending will be put down to. The latest of these windows
// wins, and closing one does not clear the context, so it lasts until a gem spend is reported or
// something else overwrites it. Other windows leave it as it is.
void BaseAnalyticModule::OnWindowPopupOpen(WindowPopUp window) {
  if (_sessionManager == nullptr) return;
  switch (window) {
    case WindowPopUp::ShopWindow:
      _sessionManager->GemsSpent = GemsSpent::KitchenUpgradeConversion;
      break;
    case WindowPopUp::MoreLives:
      _sessionManager->GemsSpent = GemsSpent::Lives;
      break;
    // The bank can be opened from more than one state, so the current game state decides the
    // context. A null state fails both casts, and then, as in any state other than these two, the
    // earlier context stays.
    case WindowPopUp::BankPopUp: {
      GameState* state = _gameStateManager != nullptr ? _gameStateManager->Current() : nullptr;
      if (dynamic_cast<LobbyState*>(state) != nullptr) {
        _sessionManager->GemsSpent = GemsSpent::BoostersLobbyBank;
      } else if (dynamic_cast<GamePlayState*>(state) != nullptr) {
        _sessionManager->GemsSpent = GemsSpent::BoostersInsideRestaurantBank;
      }
      break;
    }
    default:
      break;
  }
}

// The counter is raised before it is read, so the total includes the ad just watched. A total of
// 20 raises the count event and goes to the attribution service, 30 raises the count event only,
// and 11 raises nothing beyond the plain watched event.
void BaseAnalyticModule::OnRewardedAdsWatched(std::string) {
  if (_sessionManager == nullptr || _analyticManager == nullptr) return;
  _sessionManager->AddCountRewardAdsWatched();
  _analyticManager->EventRewardedAdWatched();
  const int total = _sessionManager->CountRewardAdsWatched();
  if (Contains(_rewardedAdsCount, total)) _analyticManager->EventRewardedAdsCount(total);
  if (_singularSDKManager != nullptr && Contains(_rewardedAdsSingularCount, total)) {
    _singularSDKManager->SendEventRewardedAds(total);
  }
}

void BaseAnalyticModule::OnRewardedAdsClick() {
  if (_analyticManager != nullptr) _analyticManager->EventRewardButtonClicked();
}

void BaseAnalyticModule::OnSessionMinutes(int minutes) {
  if (_analyticManager != nullptr) _analyticManager->EventSessionMinutes(minutes);
}

void BaseAnalyticModule::OnRewardedAdRevenuePaid(const std::string&, const AdRevenueInfo& information) {
  if (_analyticManager != nullptr) _analyticManager->EventAdImpression(kAdImpressionRewarded, information);
}

void BaseAnalyticModule::OnInterstitialAdRevenuePaid(const std::string&, const AdRevenueInfo& information) {
  if (_analyticManager != nullptr)
    _analyticManager->EventAdImpression(kAdImpressionInterstitial, information);
}

}  // namespace game
