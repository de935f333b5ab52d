/*
 * Numbers the conditions a hint can name as its trigger and pairs each with its text.
 * TutorialHintInfo::Parse hands this type to the column reader, which turns cell 1 of a hint
 * column into one of these values with the lenient parser. The enum and the name table are
 * separate lists, so a change to one must be carried to the other by hand.
 */
#pragma once
// What starts a hint.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class TriggerHintType : int32_t {
  None = 0,
  DontBurnTrigger = 1,
  CoinsLoseTrigger = 2,
  LikesLoseTrigger = 3,
  LevelStartAfterLoseSecondaryGoal = 4,
  LevelStartAfterLoseCoinsGoal = 5,
  LevelStartAfterLoseLikesGoal = 6,
  LevelStartAfterLoseDishesGoal = 7,
  // Not next to the other two values ending in LoseTrigger, which are 2 and 3, so a range test
  // over those numbers would miss this one.
  DishesLoseTrigger = 8,
  HelpHandRestaurant = 9,
  EmptyTable = 10,
  CookingTable = 11,
  HelpHandJuiceRestaurant = 12,
  SpecialBun = 13,
  HelpHandWithBurgerRestaurant = 14,
};

}  // namespace game

PD_ENUM_NAMES(game::TriggerHintType, "Game.Config.TriggerHintType", {"None", game::TriggerHintType::None},
              {"DontBurnTrigger", game::TriggerHintType::DontBurnTrigger},
              {"CoinsLoseTrigger", game::TriggerHintType::CoinsLoseTrigger},
              {"LikesLoseTrigger", game::TriggerHintType::LikesLoseTrigger},
              {"LevelStartAfterLoseSecondaryGoal", game::TriggerHintType::LevelStartAfterLoseSecondaryGoal},
              {"LevelStartAfterLoseCoinsGoal", game::TriggerHintType::LevelStartAfterLoseCoinsGoal},
              {"LevelStartAfterLoseLikesGoal", game::TriggerHintType::LevelStartAfterLoseLikesGoal},
              {"LevelStartAfterLoseDishesGoal", game::TriggerHintType::LevelStartAfterLoseDishesGoal},
              {"DishesLoseTrigger", game::TriggerHintType::DishesLoseTrigger},
              {"HelpHandRestaurant", game::TriggerHintType::HelpHandRestaurant},
              {"EmptyTable", game::TriggerHintType::EmptyTable},
              {"CookingTable", game::TriggerHintType::CookingTable},
              {"HelpHandJuiceRestaurant", game::TriggerHintType::HelpHandJuiceRestaurant},
              {"SpecialBun", game::TriggerHintType::SpecialBun},
              {"HelpHandWithBurgerRestaurant", game::TriggerHintType::HelpHandWithBurgerRestaurant})
