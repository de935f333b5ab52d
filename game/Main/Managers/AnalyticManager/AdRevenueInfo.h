#pragma once
// What the ads mediation reports when a shown rewarded or interstitial ad
// pays: the network that filled it, the ad unit, the ad format and the
// revenue in US dollars.
#include <string>

namespace game {

struct AdRevenueInfo {
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string AdFormat;
  double Revenue = 0.0;
};

}  // namespace game
