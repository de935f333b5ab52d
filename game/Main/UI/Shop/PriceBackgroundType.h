#pragma once
// The two price backgrounds of a shop slot: the usual one, and the one of a
// finished item.
#include "engine/Core/EnumNames.h"

namespace game {

enum class PriceBackgroundType {
  Default = 0,
  EndBackground = 1,
};

}  // namespace game

PD_ENUM_NAMES(game::PriceBackgroundType, "Game.UI.PriceBackgroundType", {"Default", game::PriceBackgroundType::Default}, {"EndBackground", game::PriceBackgroundType::EndBackground})
