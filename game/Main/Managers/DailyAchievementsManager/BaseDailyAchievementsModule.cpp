/*
 * Pairs two private steps, Build to make trackers and Release to end them, behind three triggers.
 * Initialize builds and subscribes, a replaced task releases and builds again, and Dispose
 * releases and unsubscribes. All three do nothing until the injected managers are set and the
 * unlock level is reached.
 */
#include "Main/Managers/DailyAchievementsManager/BaseDailyAchievementsModule.h"

#include <algorithm>

#include "Main/Core/Injector.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/UserManager/UserManager.h"

namespace game {

void BaseDailyAchievementsModule::CollectInjectFields(Inject& inject) const {
  Module<>::CollectInjectFields(inject);
  inject.Fields(&BaseDailyAchievementsModule::_dailyAchievementsManager,
                &BaseDailyAchievementsModule::_userManager, &BaseDailyAchievementsModule::_injector);
}

bool BaseDailyAchievementsModule::IsUnlocked() const {
  return _dailyAchievementsManager != nullptr && _userManager != nullptr &&
         _userManager->Level() >= DailyAchievementsManager::kUnlockLevel;
}

void BaseDailyAchievementsModule::Initialize() {
  if (!IsUnlocked()) return;
  Build();
  if (!_isSubscribed) {
    _dailyAchievementsManager->TASK_CHANGED.Add({this, &BaseDailyAchievementsModule::OnTaskChanged});
    _isSubscribed = true;
  }
}

void BaseDailyAchievementsModule::Build() {
  // This has to come before Model(), because a date change replaces the whole model and would
  // leave an earlier pointer dangling.
  _dailyAchievementsManager->AdjustTaskAccordingCurrentDate();
  if (DailyAchievementsModel* model = _dailyAchievementsManager->Model()) {
    for (const auto& task : model->Tasks) {
      const DailyAchievementsTaskInfo* row = _dailyAchievementsManager->TaskInfo(*task);
      if (row == nullptr || task->IsGoalAchieved(*row)) continue;
      std::shared_ptr<DailyAchievementsBaseTask> tracker =
          _dailyAchievementsManager->CreateTask(task->Type, task, *row);
      if (!tracker) continue;
      // The track type is known only once the tracker exists; one that does not count here is
      // dropped before it has subscribed to anything.
      if (std::find(_trackType.begin(), _trackType.end(), tracker->TrackType()) == _trackType.end()) continue;
      // Injection comes first because Initialize may subscribe through the injected managers.
      if (_injector != nullptr) _injector->Inject(tracker.get());
      tracker->Initialize();
      _tasks.push_back(std::move(tracker));
    }
  }
}

void BaseDailyAchievementsModule::Release() {
  // Dispose removes the trackers' subscriptions, so it must run before the list lets go of them.
  for (const auto& tracker : _tasks) tracker->Dispose();
  _tasks.clear();
  _dailyAchievementsManager->Save();
}

// Every tracker is made again; the subscription stays (it is the one firing).
void BaseDailyAchievementsModule::OnTaskChanged() {
  if (!IsUnlocked()) return;
  Release();
  Build();
}

void BaseDailyAchievementsModule::Dispose() {
  if (!IsUnlocked()) return;
  Release();
  if (_isSubscribed) {
    _dailyAchievementsManager->TASK_CHANGED.Remove({this, &BaseDailyAchievementsModule::OnTaskChanged});
    _isSubscribed = false;
  }
}

}  // namespace game
