/*
 * Declares a level task that hooks one private handler to the game-end decision; Subscribe and
 * Unsubscribe are overridden as a pair and must stay matched.
 */
#pragma once
// Daily task tracker (Restaurant): every won level.
#include "Restaurant/DailyAchievements/BaseLevelDailyTask.h"
#include "Restaurant/Managers/GameEndDecision.h"

namespace game {

class WinLevelsDailyTask : public BaseLevelDailyTask {
 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;

 private:
  void OnGameEndDecision(GameEndDecision decision);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WinLevelsDailyTask, "Game.Restaurant.WinLevelsDailyTask")
