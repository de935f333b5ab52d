/*
 * Numbers the configuration parts from 0 to 3 and ties each to its name text; the enumerators and
 * the pairs below must change together.
 */
#pragma once
// The four configuration parts.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class RemoteConfig : int32_t {
  Ads = 0,
  GeneralData = 1,
  Internal = 2,
  DDA = 3,
};

}  // namespace game

PD_ENUM_NAMES(game::RemoteConfig, "Game.Config.RemoteConfig", {"Ads", game::RemoteConfig::Ads},
              {"GeneralData", game::RemoteConfig::GeneralData}, {"Internal", game::RemoteConfig::Internal},
              {"DDA", game::RemoteConfig::DDA})
