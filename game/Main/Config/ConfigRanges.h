#pragma once
// The spreadsheet ranges of each configuration part, in the order of the
// part's reply: the ranges are identified only by their position, so this
// list is the format. The sheet-to-reply tool cuts the shipped sheets with it.
#include <string>
#include <string_view>
#include <vector>

#include "Main/Config/RemoteConfig.h"

namespace game {

class ConfigRanges {
 public:
  // "Sheet!A1:Z55" texts in reply order.
  static const std::vector<std::string>& Of(RemoteConfig part);
  // The shipped asset of a part: "adsdata", "generaldata", "internal_config", "dda".
  static std::string_view AssetName(RemoteConfig part);
  // The four parts in the order their ranges depend on each other.
  static const std::vector<RemoteConfig>& Parts();
};

}  // namespace game
