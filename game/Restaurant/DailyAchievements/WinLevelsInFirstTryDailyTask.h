#pragma once
// Daily task tracker (Restaurant): every level won without quitting it before: quitting a level counts a try,
// and a win after tries only clears them (kept in the task record, so across
// restarts).
#include "Restaurant/DailyAchievements/BaseLevelDailyTask.h"
#include "Restaurant/Managers/GameEndDecision.h"

namespace game {

class WinLevelsInFirstTryDailyTask : public BaseLevelDailyTask {
 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;

 private:
  void OnGameEndDecision(GameEndDecision decision);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WinLevelsInFirstTryDailyTask, "Game.Restaurant.WinLevelsInFirstTryDailyTask")
