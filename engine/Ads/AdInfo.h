#pragma once
// What the ads service reports of one shown ad: its unit, the placement it
// was shown for, the network that filled it, its format name and what it
// paid (US dollars).
#include <string>

namespace engine {

struct AdInfo {
  std::string AdUnitIdentifier;
  std::string Placement;
  std::string NetworkName;
  std::string AdFormat;  // "REWARDED", "INTER"
  double Revenue = 0.0;
};

}  // namespace engine
