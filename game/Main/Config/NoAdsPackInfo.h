#pragma once
// A no-ads pack, read from a flat JSON object. The store id "no_ads" makes the
// pack that switches ads off (it also grants one NoAds entity); any other id
// is a NoAdsPack.
#include <memory>
#include <string_view>

#include "Main/Config/PacksInfo.h"

namespace game {

class NoAdsPackInfo : public PacksInfo {
 public:
  static constexpr std::string_view kNoAds = "no_ads";

  static std::shared_ptr<NoAdsPackInfo> Parse(const PackTextMap& map);
};

}  // namespace game
