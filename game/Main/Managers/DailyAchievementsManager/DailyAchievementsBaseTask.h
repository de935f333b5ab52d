#pragma once
// Base of the daily-task trackers. A daily-task module makes a fresh tracker
// for every unfinished task each time a lobby or a level starts (through
// DailyAchievementsManager::CreateTask), injects and initialises it, and
// disposes it when it ends or the tasks change. The tracker raises its task
// record's Progress; the lobby's trackers save after each count, the level's
// leave saving to their module.
#include <memory>

#include "Main/Config/DailyAchievementsTaskInfo.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementTaskModel.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsTaskTrackType.h"

namespace game {

class DailyAchievementsManager;

class DailyAchievementsBaseTask : public virtual IInjectable, public virtual IDisposable {
 public:
  // The live record in the manager's list, and a copy of the task's row.
  std::shared_ptr<DailyAchievementTaskModel> Model;
  DailyAchievementsTaskInfo Info;

  DailyAchievementsTaskTrackType TrackType() const { return _trackType; }

  // Subscribes to what the tracker counts.
  virtual void Initialize() {}
  // Removes exactly what Initialize added.
  void Dispose() override {}

 protected:
  // Progress + count; saved at once through the manager when one is given.
  void CountAndSave(int count, DailyAchievementsManager* saver);

  DailyAchievementsTaskTrackType _trackType = DailyAchievementsTaskTrackType::Restaurant;
};

}  // namespace game
