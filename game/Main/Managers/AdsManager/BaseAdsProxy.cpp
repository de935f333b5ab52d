/*
 * Runs the load cycle of one ad unit from its ad events. A hidden ad or a failed display requests
 * the next load at once, while a failed load puts it on the delayer. OnTick advances that delayer,
 * so retries depend on Initialize having subscribed to the timer.
 */
#include "Main/Managers/AdsManager/BaseAdsProxy.h"

#include <algorithm>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Timer.h"

namespace game {

BaseAdsProxy::~BaseAdsProxy() {
  Dispose();
}

void BaseAdsProxy::Initialize() {
  if (_timer != nullptr && !_subscribed) {
    _timer->TICK.Add({this, &BaseAdsProxy::OnTick});
    _subscribed = true;
  }
  LoadAd(_key);
}

void BaseAdsProxy::Dispose() {
  // The flag keeps a second call, such as the destructor's after an explicit Dispose, from
  // removing the handler twice.
  if (_subscribed && _timer != nullptr) _timer->TICK.Remove({this, &BaseAdsProxy::OnTick});
  _subscribed = false;
  _timerDelayer.Reset();
}

void BaseAdsProxy::OnTick() {
  _timerDelayer.Tick();
}

void BaseAdsProxy::OnAdLoadedEvent(const std::string& unit) {
  if (unit != _key) return;
  Log::Info(Channel::Ads, "Loaded ad " + unit);
  _retryAttempt = 0;
}

void BaseAdsProxy::OnAdLoadFailedEvent(const std::string& unit) {
  if (unit != _key) return;
  Log::Info(Channel::Ads, "Load failed ad " + unit);
  ++_retryAttempt;
  const float delay = static_cast<float>(1 << std::min(kMaxRetryPower, _retryAttempt));
  _timerDelayer.DelayAction(delay, [this] { LoadAd(_key); });
}

void BaseAdsProxy::OnAdHiddenEvent(const std::string& unit) {
  if (unit != _key) return;
  Log::Info(Channel::Ads, "Hide ad " + unit);
  LoadAd(_key);
}

void BaseAdsProxy::OnAdFailedToDisplayEvent(const std::string& unit) {
  if (unit != _key) return;
  Log::Info(Channel::Ads, "Failed to display ad " + unit);
  LoadAd(_key);
}

}  // namespace game
