#pragma once
// Where the next gem income comes from, for the analytics of gains (the
// "location_of_earn_gems" of "gems_earned").
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class GemsEarned : int32_t {
  None = 0,
  LevelWin = 1,
  RewardedAds = 2,
  LiveOps = 3,
};

}  // namespace game

PD_ENUM_NAMES(game::GemsEarned, "Game.Managers.GemsEarned", {"None", game::GemsEarned::None},
              {"LevelWin", game::GemsEarned::LevelWin}, {"RewardedAds", game::GemsEarned::RewardedAds},
              {"LiveOps", game::GemsEarned::LiveOps})
