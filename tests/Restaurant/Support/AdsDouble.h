#pragma once
// An ads service scripted by the test: which placements offer an ad, whether
// a video is ready, and a rewarded ad that pays only when the test says so.
// It records what was asked of it.
//
//   auto ads = std::make_shared<AdsDouble>();
//   context->InstallByType<AdsManager>(ads);
//   ads->available = {"10_seconds_ad"};
//   ads->Watch("10_seconds_ad");          // REWARDED_ADS_WATCHED("10_seconds_ad")
#include <set>
#include <string>
#include <vector>

#include "Main/Managers/AdsManager/AdsManager.h"

namespace game::test {

class AdsDouble : public AdsManager {
 public:
  bool IsAdsAvailable(const std::string& name) override {
    asked.push_back(name);
    return available.count(name) > 0;
  }
  bool IsVideoAvailable(const std::string&) override { return video; }
  void TryToShowRewarded(const std::string& name) override { shown.push_back(name); }
  void SetCap(const std::string& name) override { caps.push_back(name); }
  void TryToShowIntersititial(const std::string&) override {}

  // The rewarded ad of the placement paid its reward.
  void Watch(const std::string& placement) { REWARDED_ADS_WATCHED.Invoke(placement); }

  std::set<std::string> available;
  bool video = false;
  std::vector<std::string> asked;
  std::vector<std::string> shown;
  std::vector<std::string> caps;
};

}  // namespace game::test
