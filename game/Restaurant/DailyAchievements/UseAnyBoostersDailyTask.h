/*
 * Narrows the booster-use tracker to a fixed set of kinds: the constructor fills TargetBoosterType
 * and leaves all other work to the base class.
 */
#pragma once
// Daily task tracker (Restaurant): every booster used, of the ten lasting kinds.
#include "Restaurant/DailyAchievements/BaseUseBoosterDailyTask.h"

namespace game {

class UseAnyBoostersDailyTask : public BaseUseBoosterDailyTask {
 public:
  UseAnyBoostersDailyTask() {
    // Assigning replaces the whole set, so a booster kind is a target here only if it is named in
    // this list.
    TargetBoosterType = {BoosterType::ThirtySeconds, BoosterType::SecondChance, BoosterType::ThreeCustomer,
                         BoosterType::BurnProofer,   BoosterType::DoubleCoins,  BoosterType::EasyCombo,
                         BoosterType::Apple,         BoosterType::IceCream,     BoosterType::InstantCook,
                         BoosterType::HelpingHand};
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UseAnyBoostersDailyTask, "Game.Restaurant.UseAnyBoostersDailyTask")
