#pragma once
// The saved ads state (profile slot AdsSettings): when the ads state was
// first made and the counters of every placement by its key.
#include <map>
#include <string>

#include "Main/Managers/AdsManager/ADSModel.h"
#include "Main/Managers/Data/JsonMembers.h"
#include "engine/Core/DateTime.h"

namespace game {

struct AdsSettingsModel {
  engine::DateTime FirstStart = engine::DateTime::MinValue();
  std::map<std::string, ADSModel> AdsModelMap;

  PD_JSON_FIELDS(FirstStart, AdsModelMap)
};

}  // namespace game
