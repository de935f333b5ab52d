/*
 * Sets the day achievement's Progress from the clock instead of adding to it: whole days since the
 * first session minus the requirements of the steps already collected.
 */
#include "Main/Managers/AchievementsManager/DaysCompleteAchievementTask.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Main/Config/GameConfig.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"

namespace game {

void DaysCompleteAchievementTask::CollectInjectFields(Inject& inject) const {
  BaseAchievementsTask::CollectInjectFields(inject);
  inject.Fields(&DaysCompleteAchievementTask::_sessionManager, &DaysCompleteAchievementTask::_dateTimeManager,
                &DaysCompleteAchievementTask::_gameConfig);
}

void DaysCompleteAchievementTask::Initialize(std::shared_ptr<AchievementsDataModel> model,
                                             RestaurantType restaurantType) {
  BaseAchievementsTask::Initialize(std::move(model), restaurantType);
  // With a dependency absent the stored Progress stays as it was and nobody is notified.
  if (!_model || _sessionManager == nullptr || _dateTimeManager == nullptr || _gameConfig == nullptr) return;
  // The first session may be stamped on the device's clock before the
  // server's time came in: a device clock ahead of it counts no negative days.
  const auto days = static_cast<int32_t>(
      std::max(0.0, (_dateTimeManager->Now() - _sessionManager->FirstEnterGame()).TotalDays()));
  // With steps of 3 and 7 days and Level 1, the fifth full day gives 5 - 3 = 2 towards the second
  // step.
  int32_t collected = 0;
  for (const AchievementsInfo& row : _gameConfig->Achievements()) {
    if (row.AchievementsTaskType != AchievementsTaskType::DaysCompleteTask) continue;
    const auto& steps = row.StepRequiredValueAndRewards;
    // Clamped at both ends: a negative Level collects nothing, one past the table collects every
    // step.
    const size_t done = std::min(steps.size(), static_cast<size_t>(std::max(_model->Level, 0)));
    for (size_t i = 0; i < done; ++i) collected += steps[i].RequiredValue;
    break;
  }
  _model->Progress = days - collected;
  CHANGE_PROGRESS.Invoke();
}

void DaysCompleteAchievementTask::Dispose() {
  BaseAchievementsTask::Dispose();
  // The base leaves this flag set after its own Dispose.
  _isInitialize = false;
}

}  // namespace game
