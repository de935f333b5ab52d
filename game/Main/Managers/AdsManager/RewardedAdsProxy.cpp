/*
 * Asks the SDK for rewarded ads of this proxy's unit; the base class decides when to load, and
 * other units are ignored.
 */
#include "Main/Managers/AdsManager/RewardedAdsProxy.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Ads/AdsSdk.h"

namespace game {

bool RewardedAdsProxy::IsAdReady() const {
  return engine::AdsSdk::IsAdReady(engine::AdFormat::Rewarded, Key());
}

void RewardedAdsProxy::LoadAd(const std::string& unit) {
  if (unit != Key()) return;
  Log::Info(Channel::Ads, "Load ad " + unit);
  engine::AdsSdk::LoadAd(engine::AdFormat::Rewarded, unit);
}

}  // namespace game
