#pragma once
// The rewarded unit's loader (BaseAdsProxy).
#include "Main/Managers/AdsManager/BaseAdsProxy.h"

namespace game {

class RewardedAdsProxy : public BaseAdsProxy {
 public:
  using BaseAdsProxy::BaseAdsProxy;

  bool IsAdReady() const override;
  void LoadAd(const std::string& unit) override;
};

}  // namespace game
