/*
 * Binds the base load cycle to the SDK's interstitial format; a load request for a unit other than
 * this proxy's own key is dropped.
 */
#include "Main/Managers/AdsManager/IntersititialAdsProxy.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Ads/AdsSdk.h"

namespace game {

bool IntersititialAdsProxy::IsAdReady() const {
  return engine::AdsSdk::IsAdReady(engine::AdFormat::Interstitial, Key());
}

void IntersititialAdsProxy::LoadAd(const std::string& unit) {
  if (unit != Key()) return;
  Log::Info(Channel::Ads, "Load ad " + unit);
  engine::AdsSdk::LoadAd(engine::AdFormat::Interstitial, unit);
}

}  // namespace game
