/*
 * Gives each kind of daily task a fixed number and registers a text name for it. The enum and the
 * name table below are kept in step by hand.
 */
#pragma once
// What a daily task counts.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

// The values are written out, so a new kind added at the end, or even between two others with a
// number of its own, leaves the existing numbers as they are.
enum class DailyAchievementsTaskType : int32_t {
  ServeCustomers = 0,
  UseAnyBoosters = 1,
  UpgradeKitchenTools = 2,
  WinLevelsInFirstTry = 3,
  CompleteX5Combo = 4,
  CollectLikes = 5,
  ServeDishes = 6,
  EarnCoins = 7,
  SendLives = 8,
  AskLives = 9,
  WinLevels = 10,
  WatchAds = 11,
  LoginFacebook = 12,
  CollectKeys = 13,
  UseAppleBooster = 14,
  CollectApples = 15,
};

}  // namespace game

// Stands outside the namespace, hence the full qualification. A new enumerator needs its own pair
// here, because nothing in the enum adds one.
PD_ENUM_NAMES(game::DailyAchievementsTaskType, "Game.Config.DailyAchievementsTaskType",
              {"ServeCustomers", game::DailyAchievementsTaskType::ServeCustomers},
              {"UseAnyBoosters", game::DailyAchievementsTaskType::UseAnyBoosters},
              {"UpgradeKitchenTools", game::DailyAchievementsTaskType::UpgradeKitchenTools},
              {"WinLevelsInFirstTry", game::DailyAchievementsTaskType::WinLevelsInFirstTry},
              {"CompleteX5Combo", game::DailyAchievementsTaskType::CompleteX5Combo},
              {"CollectLikes", game::DailyAchievementsTaskType::CollectLikes},
              {"ServeDishes", game::DailyAchievementsTaskType::ServeDishes},
              {"EarnCoins", game::DailyAchievementsTaskType::EarnCoins},
              {"SendLives", game::DailyAchievementsTaskType::SendLives},
              {"AskLives", game::DailyAchievementsTaskType::AskLives},
              {"WinLevels", game::DailyAchievementsTaskType::WinLevels},
              {"WatchAds", game::DailyAchievementsTaskType::WatchAds},
              {"LoginFacebook", game::DailyAchievementsTaskType::LoginFacebook},
              {"CollectKeys", game::DailyAchievementsTaskType::CollectKeys},
              {"UseAppleBooster", game::DailyAchievementsTaskType::UseAppleBooster},
              {"CollectApples", game::DailyAchievementsTaskType::CollectApples})
