#pragma once
// The two ad formats the game shows.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class AdFormat { Rewarded = 0, Interstitial = 1 };

}  // namespace engine

PD_ENUM_NAMES(engine::AdFormat, "Engine.AdFormat", {"Rewarded", engine::AdFormat::Rewarded},
              {"Interstitial", engine::AdFormat::Interstitial})
