#pragma once
// The state of one sub-level jar of the level start popup.
#include "engine/Core/EnumNames.h"

namespace game {

enum class JarState {
  Complete = 0,            // won in this group: the jar is hidden
  NotComplete = 1,         // a later sub-level: the jar stands still
  Current = 2,             // the sub-level being started: the jar jumps
  GetRewardAnimation = 3,  // the rewards rise out of the jar
};

}  // namespace game

PD_ENUM_NAMES(game::JarState, "Game.Restaurant.JarState", {"Complete", game::JarState::Complete},
              {"NotComplete", game::JarState::NotComplete}, {"Current", game::JarState::Current},
              {"GetRewardAnimation", game::JarState::GetRewardAnimation})
