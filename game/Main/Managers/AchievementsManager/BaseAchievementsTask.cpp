/*
 * Passes a tracker the record it counts into and turns each count into a raised Progress followed
 * by one CHANGE_PROGRESS call.
 */
#include "Main/Managers/AchievementsManager/BaseAchievementsTask.h"

#include <utility>

namespace game {

void BaseAchievementsTask::Initialize(std::shared_ptr<AchievementsDataModel> model,
                                      RestaurantType restaurantType) {
  _model = std::move(model);
  _restaurantType = restaurantType;
  _isInitialize = true;
}

void BaseAchievementsTask::Dispose() {
  _model.reset();
}

void BaseAchievementsTask::Count() {
  // A count that arrives after Dispose is dropped without a notification.
  if (!_model) return;
  ++_model->Progress;
  CHANGE_PROGRESS.Invoke();
}

}  // namespace game
