/*
 * Numbers the steps a hint can run and pairs each with its text. In a hint column the first filled
 * cell of a block, from cell 3 on, is parsed into one of these values; the filled cells after it
 * become that step's arguments until an empty cell ends the block.
 */
#pragma once
// The steps a hint is made of.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class TutorialHintActionType : int32_t {
  None = 0,
  BoosterHelpLose = 1,
  ShowDialog = 2,
  // The next five names begin with this one, so a text must be compared whole: a prefix match on
  // "HandWithTimerSpotModule" would already stop here.
  HandWithTimer = 3,
  HandWithTimerRawModule = 4,
  HandWithTimerCookerModule = 5,
  HandWithTimerDrinkMakerModule = 6,
  HandWithTimerSpotModule = 7,
  HandWithTimerCooker3Module = 8,
  WaitTime = 9,
  WaitForPopup = 10,
};

}  // namespace game

PD_ENUM_NAMES(game::TutorialHintActionType, "Game.Config.TutorialHintActionType",
              {"None", game::TutorialHintActionType::None},
              {"BoosterHelpLose", game::TutorialHintActionType::BoosterHelpLose},
              {"ShowDialog", game::TutorialHintActionType::ShowDialog},
              {"HandWithTimer", game::TutorialHintActionType::HandWithTimer},
              {"HandWithTimerRawModule", game::TutorialHintActionType::HandWithTimerRawModule},
              {"HandWithTimerCookerModule", game::TutorialHintActionType::HandWithTimerCookerModule},
              {"HandWithTimerDrinkMakerModule", game::TutorialHintActionType::HandWithTimerDrinkMakerModule},
              {"HandWithTimerSpotModule", game::TutorialHintActionType::HandWithTimerSpotModule},
              {"HandWithTimerCooker3Module", game::TutorialHintActionType::HandWithTimerCooker3Module},
              {"WaitTime", game::TutorialHintActionType::WaitTime},
              {"WaitForPopup", game::TutorialHintActionType::WaitForPopup})
