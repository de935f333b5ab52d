/*
 * Decides when an ad placement may be offered, shows the ad and passes the ad service's answers on
 * to the game. Initialize joins the configured limits with the saved counters by placement name,
 * then starts the SDK and one proxy per ad format. An offer is checked against those limits, while
 * readiness is asked of the proxy separately. A show opens the loading popup, and the SDK
 * callbacks later close it, notify the listeners and tell the proxy of the outcome. Counters rise
 * only when a feature calls SetCap.
 */
#include "Main/Managers/AdsManager/AdsManager.h"

#include <cstdio>
#include <stdexcept>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AdsManager/IntersititialAdsProxy.h"
#include "Main/Managers/AdsManager/RewardedAdsProxy.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Ads/AdsSdk.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Preferences.h"
#include "engine/Core/Random.h"

namespace game {

namespace {

constexpr std::string_view kUserIdKey = "ads_user_id";

// The daily limit is the largest 32-bit value, so the count never reaches it in practice; the
// other limits keep the defaults of ADSInfo.
ADSInfo Unlimited(const char* name) {
  ADSInfo info;
  info.Name = name;
  info.DailyLimit = 2147483647;
  return info;
}

// The install's ads user id: random, made once, never a profile or account id.
std::string UserId() {
  std::string id = engine::Preferences::GetString(kUserIdKey);
  if (!id.empty()) return id;
  // Two 32-bit numbers as eight hex digits each, plus the terminator: 17 characters.
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", engine::Random::NextUInt(), engine::Random::NextUInt());
  engine::Preferences::SetString(kUserIdKey, text);
  // Written out at once so that the next start finds the same id.
  engine::Preferences::Save();
  return text;
}

}  // namespace

AdsManager::AdsManager() = default;

AdsManager::~AdsManager() {
  // The SDK is given a bare pointer to this object, so it must be withdrawn before the object
  // goes.
  engine::AdsSdk::RemoveListener(this);
}

// Maps a placement to the key its limits and counters are kept under. Log lines, popups and SDK
// calls keep the caller's own name.
std::string AdsManager::Lookup(const std::string& name) {
  return name == kFailedSeconds ? std::string(kFailedCustomers) : name;
}

// Falls back to the device's clock when no date-time manager is injected.
engine::DateTime AdsManager::Now() const {
  return _dateTimeManager != nullptr ? _dateTimeManager->Now() : engine::Clock::LocalNow();
}

void AdsManager::Save() {
  if (_dataManager != nullptr) _dataManager->Save(DataType::AdsSettings, _model);
}

void AdsManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  _gameConfig = gameConfig;
  bool isExists = false;
  _model = _dataManager != nullptr ? _dataManager->Load<AdsSettingsModel>(DataType::AdsSettings, isExists)
                                   : AdsSettingsModel();
  // Cleared first so that a repeated Initialize keeps no pack or placement of the earlier
  // configuration.
  _noAds = nullptr;
  _noAdsPack = nullptr;
  _adsInfoMap.clear();
  if (gameConfig != nullptr) {
    for (const auto& pack : gameConfig->NoAds()) {
      // The first pack with a matching store id wins; later duplicates are ignored.
      if (!_noAds && pack->StoreId == kNoAds) _noAds = pack;
      if (!_noAdsPack && pack->StoreId == kNoAdsPack) _noAdsPack = pack;
    }
    for (const ADSInfo& info : {gameConfig->WantMoreCoinsInfo(), gameConfig->WantMoreDiamondsInfo(),
                                gameConfig->GoalFailedCustomersInfo(), gameConfig->GoalFailedSecondsInfo(),
                                gameConfig->LevelWinDoubleCoinsInfo(), gameConfig->SecondChanceInfo()})
      _adsInfoMap[info.Name] = info;
    const ADSInfo levelStart = gameConfig->LevelStartAdsInfo();
    // This placement is optional: an empty name means it is not configured and gets no entry.
    if (!levelStart.Name.empty()) _adsInfoMap[levelStart.Name] = levelStart;
  }
  // Written after the configured rows, so these three keys stay unlimited even if a row carries
  // the same name.
  for (const char* key : {kDailyBonus, kRefreshDailyTask, kFreeLives}) _adsInfoMap[key] = Unlimited(key);
  if (gameConfig != nullptr) _adsInfoMap[kIntersititial] = gameConfig->InterstitialInfo();
  // Counts as a rewarded show, so rewarded requests in the first five seconds after Initialize are
  // ignored.
  _timeRewards = Now();

  // An existing profile keeps its counters and gains zeroed ones for placements added since; a new
  // profile also records its first start.
  if (isExists) {
    for (const auto& [key, info] : _adsInfoMap) {
      if (_model.AdsModelMap.count(key) != 0) continue;
      _model.AdsModelMap[key] = ADSModel();
      Log::Info(Channel::Ads, "Add new ads: " + key);
    }
  } else {
    _model.FirstStart = Now();
    for (const auto& [key, info] : _adsInfoMap) _model.AdsModelMap[key] = ADSModel();
    Save();
  }
  // The only daily reset: a session that runs past midnight keeps its counts.
  if (_sessionManager != nullptr && _sessionManager->IsNewDay()) {
    for (auto& [key, model] : _model.AdsModelMap) {
      // CapTime is left alone, so a cool-down begun before midnight still runs its full length.
      model.CountPerDay = 0;
      model.CountPerLevel = 0;
    }
    Save();
  }

  const engine::AppConfig& settings = engine::AppConfig::Current();
  // Registered before the SDK starts, so that its start-up answer finds a listener.
  engine::AdsSdk::SetListener(this);
  // Without consent the service gets no user id (it then serves non-personalised ads).
  engine::AdsSdk::Initialize(settings.GetString(engine::AppConfig::kAdsSdkKey),
                             engine::AdsSdk::HasUserConsent().value_or(false) ? UserId() : std::string());
  // On a repeated Initialize the old proxies are shut down before new ones take their place.
  if (_adsRewardedProxy) _adsRewardedProxy->Dispose();
  if (_adsIntersititialProxy) _adsIntersititialProxy->Dispose();
  _adsRewardedProxy =
      std::make_unique<RewardedAdsProxy>(_timer, settings.GetString(engine::AppConfig::kAdsRewardedUnitId));
  _adsIntersititialProxy = std::make_unique<IntersititialAdsProxy>(
      _timer, settings.GetString(engine::AppConfig::kAdsInterstitialUnitId));
  _adsRewardedProxy->Initialize();
  _adsIntersititialProxy->Initialize();
}

void AdsManager::Dispose() {
  engine::AdsSdk::RemoveListener(this);
  if (_adsRewardedProxy) _adsRewardedProxy->Dispose();
  if (_adsIntersititialProxy) _adsIntersititialProxy->Dispose();
}

bool AdsManager::IsAdsAvailable(const std::string& name) {
  ADSModel* model = Offerable(name);
  if (model == nullptr) return false;
  // The cool-down starts with the offer, whether or not an ad is then watched. It is changed in
  // memory and reaches the profile with the next Save.
  model->CapTime = Now();
  return true;
}

bool AdsManager::PeekAdsAvailable(const std::string& name) {
  return Offerable(name) != nullptr;
}

// Runs the limits in turn and stops at the first that refuses. It changes no counter, which lets
// the peek and the real offer share it.
ADSModel* AdsManager::Offerable(const std::string& name) {
  const std::string key = Lookup(name);
  auto info = _adsInfoMap.find(key);
  auto model = _model.AdsModelMap.find(key);
  if (info == _adsInfoMap.end() || model == _model.AdsModelMap.end()) {
    Log::Warning(Channel::Ads, "The ad placement " + name + " is not registered: not available");
    return nullptr;
  }
  const ADSInfo& r = info->second;
  ADSModel& m = model->second;
  const engine::DateTime now = Now();
  // With a TimeCap of 10 and an offer at 12:00, the placement is refused until 12:10 and passes
  // from that minute on.
  if (m.CapTime != engine::DateTime::MinValue() && m.CapTime.AddMinutes(r.TimeCap) > now) return nullptr;
  if ((r.Name == kIntersititial || r.Name == kFailedCustomers) && !AdsEnabled()) return nullptr;
  if (_userManager != nullptr && _userManager->LastMaxCompletedLevelNumber() < r.ActivationLevel) return nullptr;
  // A per-level limit of zero or less means no limit, unlike the daily limit below, where zero
  // refuses every offer.
  if (r.LimitPerLevel > 0 && m.CountPerLevel >= r.LimitPerLevel) return nullptr;
  if (r.DayActivation > 0) {
    const engine::DateTime first = _sessionManager != nullptr ? _sessionManager->FirstEnterGame() : _model.FirstStart;
    // Measured in elapsed time, not calendar days: with DayActivation 2 and a first entry on
    // Monday at 18:00, offers begin on Wednesday at 18:00.
    if ((now - first).TotalDays() < r.DayActivation) return nullptr;
  }
  if (m.CountPerDay >= r.DailyLimit) return nullptr;
  return &m;
}

// Gives null until Initialize has created the proxies, so callers check the result.
BaseAdsProxy* AdsManager::ProxyOf(engine::AdFormat format) const {
  return format == engine::AdFormat::Rewarded ? _adsRewardedProxy.get() : _adsIntersititialProxy.get();
}

// Answers only whether an ad is loaded; cool-downs and counts are not consulted. An exception from
// the proxy is logged and reads as not ready.
bool AdsManager::IsVideoAvailable(const std::string& name) {
  try {
    BaseAdsProxy* proxy =
        ProxyOf(name == kIntersititial ? engine::AdFormat::Interstitial : engine::AdFormat::Rewarded);
    return proxy != nullptr && proxy->IsAdReady();
  } catch (const std::exception& e) {
    Log::Error(Channel::Ads, e.what());
    return false;
  }
}

void AdsManager::SetCap(const std::string& name) {
  // An unknown name gets a fresh zeroed record here, so the first watch is counted as 1.
  ADSModel& model = _model.AdsModelMap[Lookup(name)];
  ++model.CountPerDay;
  ++model.CountPerLevel;
  Save();
}

void AdsManager::ResetPerLevel(const std::string& name) {
  _model.AdsModelMap[Lookup(name)].CountPerLevel = 0;
  Save();
}

void AdsManager::CloseLoading() {
  if (_windowManager != nullptr) _windowManager->Close(WindowPopUp::AdsLoading);
}

// Opens the popup that says no ad can be shown and brings it in front of its siblings, since other
// windows may already be open.
void AdsManager::OpenNoInventory(const std::string& placement) {
  if (_windowManager == nullptr) return;
  try {
    _windowManager->Open(WindowPopUp::AdsNoInventory, Arguments(placement));
    if (auto* mediator = _windowManager->GetMediatorByWindowType(WindowPopUp::AdsNoInventory))
      mediator->SetAsLastSibling();
  } catch (const std::out_of_range&) {
    // The level's popups are not registered here (the lobby): nothing to open.
    Log::Warning(Channel::Ads, "No ad to show for " + placement + ", and no popup to say so here");
  }
}

void AdsManager::TryToShowRewarded(const std::string& name) {
  // A repeated tap is ignored silently: a request 4 seconds after the last show does nothing, and
  // exactly 5 seconds is still too soon.
  if ((Now() - _timeRewards).TotalSeconds() <= kMaxSecondsDelay) return;
  if (!IsVideoAvailable(name)) {
    OpenNoInventory(name);
    return;
  }
  // Stays up until the SDK reports a reward, a hidden ad or a failed display.
  if (_windowManager != nullptr) _windowManager->Open(WindowPopUp::AdsLoading);
  Log::Info(Channel::Ads, "Showing rewarded");
  // Stamped only once an ad is ready, so a request that found none does not delay the next try.
  _timeRewards = Now();
  _shownPlacement = name;
  REWARDED_ADS_CLICK.Invoke();
  try {
    engine::AdsSdk::ShowAd(engine::AdFormat::Rewarded, _adsRewardedProxy->Key(), name);
  } catch (const std::exception& e) {
    Log::Error(Channel::Ads, e.what());
  }
}

// Unlike the rewarded show it has no delay between requests and says nothing to the player when no
// ad is loaded.
void AdsManager::TryToShowIntersititial(const std::string& name) {
  if (!IsVideoAvailable(name)) return;
  if (_windowManager != nullptr) _windowManager->Open(WindowPopUp::AdsLoading);
  Log::Info(Channel::Ads, "Showing interstitial");
  _shownPlacement = name;
  INTERSTITAL_ADS_CLICK.Invoke();
  try {
    engine::AdsSdk::ShowAd(engine::AdFormat::Interstitial, _adsIntersititialProxy->Key(), name);
  } catch (const std::exception& e) {
    Log::Error(Channel::Ads, e.what());
  }
}

void AdsManager::GenerateAutoOpenLoseActions(std::vector<std::shared_ptr<ActionBase>>& actions) {
  // Uses the check that starts the cool-down, so queueing the popup already counts as the offer.
  if (IsAdsAvailable(kMoreCoins))
    actions.push_back(std::make_shared<OpenWindowInSequenceAction>(WindowPopUp::WantMoreCoinsPopup));
}

bool AdsManager::AdsEnabled() const {
  // Without a payment manager the player is treated as one who never bought.
  return _paymentManager == nullptr || !_paymentManager->IsFirstPurchasedOccurred();
}

bool AdsManager::NoAdsOfferAvailable() const {
  if (_gameConfig == nullptr || _userManager == nullptr) return false;
  float level = 0;
  float days = 0;
  // GetValue may throw for a parameter that is not configured; the offer then stays hidden.
  try {
    level = _gameConfig->GetValue(GameParam::NoAdsActivationLevel);
    days = _gameConfig->GetValue(GameParam::NoAdsActivationDay);
  } catch (const std::exception& e) {
    Log::Error(Channel::Ads, std::string("The no-ads offer's activation is not configured: ") + e.what());
    return false;
  }
  // Both bounds are strict: with an activation level of 5 the offer first appears at level 6, and
  // only after the set number of days since the saved first start has fully passed.
  return level < _userManager->Level() && AdsEnabled() && Now() > _model.FirstStart.AddDays(days);
}

void AdsManager::OpenAdsDebugger() {
  engine::AdsSdk::OpenMediationDebugger();
}

void AdsManager::OnSdkInitialized() {
  Log::Info(Channel::Ads, "The ads service started");
}

void AdsManager::OnAdLoaded(engine::AdFormat format, const std::string& unit) {
  // The proxy does the follow-up for its own unit; an answer that comes while no proxy exists is
  // dropped.
  if (BaseAdsProxy* proxy = ProxyOf(format)) proxy->OnAdLoadedEvent(unit);
}

void AdsManager::OnAdLoadFailed(engine::AdFormat format, const std::string& unit, int errorCode) {
  (void)errorCode;
  if (BaseAdsProxy* proxy = ProxyOf(format)) proxy->OnAdLoadFailedEvent(unit);
}

void AdsManager::OnAdClicked(engine::AdFormat format, const std::string& unit) {
  (void)unit;
  Log::Info(Channel::Ads, format == engine::AdFormat::Rewarded ? "Click rewarded" : "Click interstitial");
}

void AdsManager::OnAdReceivedReward(const std::string& unit, const std::string& placement) {
  (void)unit;
  Log::Info(Channel::Ads, "Received reward rewarded ad");
  CloseLoading();
  // The placement is passed on without Lookup, so a feature waiting for "10_seconds_ad" hears its
  // own key even though the counters are shared.
  REWARDED_ADS_WATCHED.Invoke(placement);
  if (_sessionManager != nullptr) _sessionManager->GemsEarned = GemsEarned::RewardedAds;
  Save();
}

// For a rewarded ad, hiding only closes the loading popup, because the reward has its own
// callback. For an interstitial, hiding is what counts as watched.
void AdsManager::OnAdHidden(engine::AdFormat format, const std::string& unit, const std::string& placement) {
  if (format == engine::AdFormat::Rewarded) {
    Log::Info(Channel::Ads, "Hide rewarded");
    CloseLoading();
  } else {
    Log::Info(Channel::Ads, "Hide interstitial");
    CloseLoading();
    INTERSTITAL_ADS_WATCHED.Invoke(placement);
    Save();
  }
  // The proxy is told last, after the listeners have run and the profile is saved.
  if (BaseAdsProxy* proxy = ProxyOf(format)) proxy->OnAdHiddenEvent(unit);
}

void AdsManager::OnAdDisplayFailed(engine::AdFormat format, const std::string& unit, const std::string& placement) {
  if (format == engine::AdFormat::Rewarded) {
    Log::Info(Channel::Ads, "Failed rewarded");
    CloseLoading();
    // Only a failed rewarded ad is explained to the player; a failed interstitial just lets the
    // game go on.
    OpenNoInventory(placement);
  } else {
    Log::Info(Channel::Ads, "Failed to display interstitial");
    CloseLoading();
  }
  if (BaseAdsProxy* proxy = ProxyOf(format)) proxy->OnAdFailedToDisplayEvent(unit);
}

void AdsManager::OnAdRevenuePaid(engine::AdFormat format, const engine::AdInfo& info) {
  // Copies the SDK's report into the game's own type, so that revenue listeners do not depend on
  // the SDK's.
  const AdRevenueInfo revenue{info.NetworkName, info.AdUnitIdentifier, info.AdFormat, info.Revenue};
  if (format == engine::AdFormat::Rewarded) REWARDED_AD_REVENUE_PAID.Invoke(info.AdUnitIdentifier, revenue);
  else INTERSTITIAL_AD_REVENUE_PAID.Invoke(info.AdUnitIdentifier, revenue);
}

void AdsManager::CollectInjectFields(Inject& inject) const {
  // The base class adds its own fields first, so an override must keep this call.
  Manager::CollectInjectFields(inject);
  inject.Fields(&AdsManager::_dataManager, &AdsManager::_dateTimeManager, &AdsManager::_userManager,
            &AdsManager::_paymentManager, &AdsManager::_windowManager, &AdsManager::_sessionManager,
            &AdsManager::_timer);
}

}  // namespace game
