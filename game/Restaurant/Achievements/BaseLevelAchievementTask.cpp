/*
 * Finds the level's hub on Initialize and hands it to the derived Subscribe; Dispose undoes this
 * through Unsubscribe.
 */
#include "Restaurant/Achievements/BaseLevelAchievementTask.h"

#include <utility>

#include "Main/Core/Context.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void BaseLevelAchievementTask::CollectInjectFields(Inject& inject) const {
  BaseAchievementsTask::CollectInjectFields(inject);
  inject.Fields(&BaseLevelAchievementTask::_context);
}

void BaseLevelAchievementTask::Initialize(std::shared_ptr<AchievementsDataModel> model,
                                          RestaurantType restaurantType) {
  BaseAchievementsTask::Initialize(std::move(model), restaurantType);
  // Without a context or a registered hub the pointer is null and nothing is subscribed.
  _gameManager =
      _context != nullptr && _context->Contains<GameManager>() ? _context->GetShared<GameManager>() : nullptr;
  if (_gameManager) Subscribe(*_gameManager);
}

void BaseLevelAchievementTask::Dispose() {
  BaseAchievementsTask::Dispose();
  // The flag is cleared below, so a second Dispose does not unsubscribe again.
  if (!_isInitialize) return;
  _isInitialize = false;
  if (_gameManager) Unsubscribe(*_gameManager);
  _gameManager.reset();
}

}  // namespace game
