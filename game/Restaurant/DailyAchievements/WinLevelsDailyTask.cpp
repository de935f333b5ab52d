/*
 * Counts one step for each game-end decision that is a Win, while the handler is subscribed.
 */
#include "Restaurant/DailyAchievements/WinLevelsDailyTask.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void WinLevelsDailyTask::Subscribe(GameManager& gameManager) {
  gameManager.GAME_END_DECISION.Add({this, &WinLevelsDailyTask::OnGameEndDecision});
}

void WinLevelsDailyTask::Unsubscribe(GameManager& gameManager) {
  // Names the same object and method pair as the Add above, which is how the handler is found.
  gameManager.GAME_END_DECISION.Remove({this, &WinLevelsDailyTask::OnGameEndDecision});
}

void WinLevelsDailyTask::OnGameEndDecision(GameEndDecision decision) {
  if (decision == GameEndDecision::Win) Count();
}

}  // namespace game
