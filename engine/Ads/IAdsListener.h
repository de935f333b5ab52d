#pragma once
// What the ads service tells the game, always on the main thread and on a
// later frame than the request. Units are the configured ad-unit ids.
#include <string>

#include "engine/Ads/AdFormat.h"
#include "engine/Ads/AdInfo.h"

namespace engine {

class IAdsListener {
 public:
  virtual ~IAdsListener() = default;
  virtual void OnSdkInitialized() = 0;
  virtual void OnAdLoaded(AdFormat format, const std::string& unit) = 0;
  virtual void OnAdLoadFailed(AdFormat format, const std::string& unit, int errorCode) = 0;
  virtual void OnAdClicked(AdFormat format, const std::string& unit) = 0;
  // A rewarded ad was watched to its end.
  virtual void OnAdReceivedReward(const std::string& unit, const std::string& placement) = 0;
  virtual void OnAdHidden(AdFormat format, const std::string& unit, const std::string& placement) = 0;
  virtual void OnAdDisplayFailed(AdFormat format, const std::string& unit, const std::string& placement) = 0;
  virtual void OnAdRevenuePaid(AdFormat format, const AdInfo& info) = 0;
};

}  // namespace engine
