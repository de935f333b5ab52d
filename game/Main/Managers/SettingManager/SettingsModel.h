#pragma once
// The player's settings as saved in profile slot Settings.
#include "Main/Managers/Data/JsonMembers.h"
#include "Main/Managers/SettingManager/DiscardModeType.h"

namespace game {

struct SettingsModel {
  bool MuteSound = false;
  bool MuteMusic = false;
  bool MuteVibration = false;
  DiscardModeType DiscardMode = DiscardModeType::Double;
  PD_JSON_FIELDS(MuteSound, MuteMusic, MuteVibration, DiscardMode)
};

}  // namespace game
