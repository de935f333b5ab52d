/*
 * Ties a tracker's event subscriptions to the level's hub between Initialize and Dispose.
 */
#include "Restaurant/DailyAchievements/BaseLevelDailyTask.h"

#include "Main/Core/Context.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void BaseLevelDailyTask::CollectInjectFields(Inject& inject) const {
  DailyAchievementsBaseTask::CollectInjectFields(inject);
  inject.Fields(&BaseLevelDailyTask::_context);
}

void BaseLevelDailyTask::Initialize() {
  // Without a context or hub the tracker stays unsubscribed and Dispose has nothing to undo.
  _gameManager =
      _context != nullptr && _context->Contains<GameManager>() ? _context->GetShared<GameManager>() : nullptr;
  if (_gameManager) Subscribe(*_gameManager);
}

void BaseLevelDailyTask::Dispose() {
  // Unsubscribes before releasing the hub.
  if (_gameManager) Unsubscribe(*_gameManager);
  _gameManager.reset();
}

}  // namespace game
