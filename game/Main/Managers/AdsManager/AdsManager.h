#pragma once
// The ad placements with their caps, and the rewarded and interstitial ads.
// Not built yet: a stand-in whose every operation logs that it is missing
// (PendingManager.h); no ad is ever available. Tests derive a scripted one.
//
//   if (_adsManager->IsAdsAvailable("interstitial") && _adsManager->IsVideoAvailable("interstitial")) ...
#include <string>

#include "Main/Core/OneListener.h"
#include "Main/Core/PendingManager.h"
#include "Main/Managers/AnalyticManager/AdRevenueInfo.h"

namespace game {

class AdsManager : public PendingManager {
 public:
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

  virtual bool IsAdsAvailable(const std::string& name) {
    (void)name;
    LogPending("IsAdsAvailable");
    return false;
  }
  virtual bool IsVideoAvailable(const std::string& name) {
    (void)name;
    LogPending("IsVideoAvailable");
    return false;
  }
  virtual void TryToShowIntersititial(const std::string& name) {
    (void)name;
    LogPending("TryToShowIntersititial");
  }
  // Shows the placement's rewarded ad; REWARDED_ADS_WATCHED reports the reward.
  virtual void TryToShowRewarded(const std::string& name) {
    (void)name;
    LogPending("TryToShowRewarded");
  }
  virtual void SetCap(const std::string& name) {
    (void)name;
    LogPending("SetCap");
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AdsManager, "Game.Managers.AdsManager")
