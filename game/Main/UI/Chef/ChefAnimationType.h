/*
 * Numbers the chef's animations and pairs each number with a text name.
 */
#pragma once
// The chef's moods and events, each played by one animation of the chef's
// skeleton set (ChefAnimationsRefs).
#include "engine/Core/EnumNames.h"

namespace game {

// ChefAnimator's ClipOf switches over these values and throws for one it has no case for, so a new
// value needs a case there as well as an entry in the name table.
enum class ChefAnimationType : int {
  GoalAchieved = 0,
  GoalFailed = 1,
  GoalFailedToIdle = 2,
  Happy = 3,
  Sad = 4,
  Normal = 5,
  Worried = 6,
  LevelStart = 7,
  ObjectiveFailed = 8,
  PlayPopup = 9,
  PlayPopupIdle = 10
};

}  // namespace game

// Each entry repeats the enumerator's spelling as text; keep the two in step when adding or
// renaming one.
PD_ENUM_NAMES(game::ChefAnimationType, "Game.UI.ChefAnimationType",
              {"GoalAchieved", game::ChefAnimationType::GoalAchieved},
              {"GoalFailed", game::ChefAnimationType::GoalFailed},
              {"GoalFailedToIdle", game::ChefAnimationType::GoalFailedToIdle},
              {"Happy", game::ChefAnimationType::Happy}, {"Sad", game::ChefAnimationType::Sad},
              {"Normal", game::ChefAnimationType::Normal}, {"Worried", game::ChefAnimationType::Worried},
              {"LevelStart", game::ChefAnimationType::LevelStart},
              {"ObjectiveFailed", game::ChefAnimationType::ObjectiveFailed},
              {"PlayPopup", game::ChefAnimationType::PlayPopup},
              {"PlayPopupIdle", game::ChefAnimationType::PlayPopupIdle})
