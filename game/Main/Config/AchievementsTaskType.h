/*
 * Gives each kind of achievement task a fixed number and a text name. AchievementsInfo::Parse
 * fills its task type from cell 9 of a config row as one of these values. The enum and the name
 * table are two separate lists that have to be kept in step by hand.
 */
#pragma once
// What an achievement counts.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

// The numbers are written out, so adding or moving a line does not shift the others. A new task
// should take an unused number, 17 being the next.
enum class AchievementsTaskType : int32_t {
  // Also the default in AchievementsInfo, so a record that was not parsed looks the same as one
  // with this task.
  SteakHouseSteakTask = 0,
  SteakHouseJuiceTask = 1,
  HamburgersTask = 2,
  FishesTask = 3,
  OrangeJuiceTask = 4,
  CustomersMainGoalTask = 5,
  CompleteX3ComboTask = 6,
  CompleteX4ComboTask = 7,
  CompleteX5ComboTask = 8,
  DaysCompleteTask = 9,
  ReceiveLikesTask = 10,
  Customers3BoosterTask = 11,
  Seconds30BoosterTask = 12,
  ServeDishesMainGoalTask = 13,
  SecondChanceBoosterTask = 14,
  AppleBoosterTask = 15,
  IceCreamBoosterTask = 16,
};

}  // namespace game

// The names are separate strings, so renaming an enumerator does not rename its text. The macro
// stands outside namespace game, which is why the type and its values are fully qualified.
PD_ENUM_NAMES(game::AchievementsTaskType, "Game.Config.AchievementsTaskType",
              {"SteakHouseSteakTask", game::AchievementsTaskType::SteakHouseSteakTask},
              {"SteakHouseJuiceTask", game::AchievementsTaskType::SteakHouseJuiceTask},
              {"HamburgersTask", game::AchievementsTaskType::HamburgersTask},
              {"FishesTask", game::AchievementsTaskType::FishesTask},
              {"OrangeJuiceTask", game::AchievementsTaskType::OrangeJuiceTask},
              {"CustomersMainGoalTask", game::AchievementsTaskType::CustomersMainGoalTask},
              {"CompleteX3ComboTask", game::AchievementsTaskType::CompleteX3ComboTask},
              {"CompleteX4ComboTask", game::AchievementsTaskType::CompleteX4ComboTask},
              {"CompleteX5ComboTask", game::AchievementsTaskType::CompleteX5ComboTask},
              {"DaysCompleteTask", game::AchievementsTaskType::DaysCompleteTask},
              {"ReceiveLikesTask", game::AchievementsTaskType::ReceiveLikesTask},
              {"Customers3BoosterTask", game::AchievementsTaskType::Customers3BoosterTask},
              {"Seconds30BoosterTask", game::AchievementsTaskType::Seconds30BoosterTask},
              {"ServeDishesMainGoalTask", game::AchievementsTaskType::ServeDishesMainGoalTask},
              {"SecondChanceBoosterTask", game::AchievementsTaskType::SecondChanceBoosterTask},
              {"AppleBoosterTask", game::AchievementsTaskType::AppleBoosterTask},
              {"IceCreamBoosterTask", game::AchievementsTaskType::IceCreamBoosterTask})
