/*
 * Counts a win only when the task record holds no tries, and updates those tries from the same
 * game-end event.
 */
#include "Restaurant/DailyAchievements/WinLevelsInFirstTryDailyTask.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void WinLevelsInFirstTryDailyTask::Subscribe(GameManager& gameManager) {
  gameManager.GAME_END_DECISION.Add({this, &WinLevelsInFirstTryDailyTask::OnGameEndDecision});
}

void WinLevelsInFirstTryDailyTask::Unsubscribe(GameManager& gameManager) {
  gameManager.GAME_END_DECISION.Remove({this, &WinLevelsInFirstTryDailyTask::OnGameEndDecision});
}

void WinLevelsInFirstTryDailyTask::OnGameEndDecision(GameEndDecision decision) {
  // The tries live in the record, so without one even a win is ignored.
  if (!Model) return;
  if (decision == GameEndDecision::Win) {
    // Two quits store 2; the next win only resets it to 0, and the win after that counts.
    if (Model->LevelPassTryCount > 0) {
      Model->LevelPassTryCount = 0;
    } else {
      Count();
    }
  } else if (decision == GameEndDecision::GoToLobby) {
    Model->LevelPassTryCount += 1;
  }
}

}  // namespace game
