#pragma once
// An ads service that records what is asked of it: every placement is
// available when `available`, rewarded shows and caps are listed, and
// Watch reports a rewarded watch of a placement.
//
//   ads->Watch("level_win_double_coins");   // REWARDED_ADS_WATCHED
#include <string>
#include <vector>

#include "Main/Managers/AdsManager/AdsManager.h"

namespace game::test {

class AdsDouble : public AdsManager {
 public:
  bool IsAdsAvailable(const std::string&) override { return available; }
  bool IsVideoAvailable(const std::string&) override { return available; }
  void TryToShowIntersititial(const std::string&) override {}
  void SetCap(const std::string& name) override { caps.push_back(name); }
  void TryToShowRewarded(const std::string& name) override { rewardedShows.push_back(name); }

  void Watch(const std::string& placement) { REWARDED_ADS_WATCHED.Invoke(placement); }

  bool available = true;
  std::vector<std::string> rewardedShows;
  std::vector<std::string> caps;
};

}  // namespace game::test
