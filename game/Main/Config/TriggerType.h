/*
 * Numbers the conditions a tutorial can name as its trigger and pairs each with its text, which
 * the column reader parses leniently from cell 1 of a tutorial column. This is a different type
 * from TriggerHintType and the numbers do not match: 3 is LevelFailed here and LikesLoseTrigger
 * there.
 */
#pragma once
// What starts a tutorial.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class TriggerType : int32_t {
  // Zero is what a TutorialInfo holds until its trigger cell has been read.
  None = 0,
  OpenRestaurant = 1,
  OpenLobby = 2,
  LevelFailed = 3,
  LiveOpsOpenLobby = 4,
  BurnFirstTime = 5,
  FirstLevelFail = 6,
  LoseFourInRow = 7,
  ShowSelectBoosterBurnProofer = 8,
  ShowSelectBoosterEasyCombo = 9,
  GameEndFailed = 10,
  DontLoseOrder = 11,
  CloseWindowInsideLobby = 12,
  OpenWindowInsideLobby = 13,
  ChestUnlock = 14,
  // This name is also the start of OpenWindowInsideLobby, which has its own value 13, so the two
  // can be told apart only by comparing the whole text.
  OpenWindow = 15,
  AllKeyCollected = 16,
};

}  // namespace game

PD_ENUM_NAMES(game::TriggerType, "Game.Config.TriggerType", {"None", game::TriggerType::None},
              {"OpenRestaurant", game::TriggerType::OpenRestaurant},
              {"OpenLobby", game::TriggerType::OpenLobby}, {"LevelFailed", game::TriggerType::LevelFailed},
              {"LiveOpsOpenLobby", game::TriggerType::LiveOpsOpenLobby},
              {"BurnFirstTime", game::TriggerType::BurnFirstTime},
              {"FirstLevelFail", game::TriggerType::FirstLevelFail},
              {"LoseFourInRow", game::TriggerType::LoseFourInRow},
              {"ShowSelectBoosterBurnProofer", game::TriggerType::ShowSelectBoosterBurnProofer},
              {"ShowSelectBoosterEasyCombo", game::TriggerType::ShowSelectBoosterEasyCombo},
              {"GameEndFailed", game::TriggerType::GameEndFailed},
              {"DontLoseOrder", game::TriggerType::DontLoseOrder},
              {"CloseWindowInsideLobby", game::TriggerType::CloseWindowInsideLobby},
              {"OpenWindowInsideLobby", game::TriggerType::OpenWindowInsideLobby},
              {"ChestUnlock", game::TriggerType::ChestUnlock}, {"OpenWindow", game::TriggerType::OpenWindow},
              {"AllKeyCollected", game::TriggerType::AllKeyCollected})
