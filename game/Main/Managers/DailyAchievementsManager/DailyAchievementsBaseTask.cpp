/*
 * Adds a count to the task record shared with the manager, and saves only when given a saver.
 */
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"

#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"

namespace game {

void DailyAchievementsBaseTask::CountAndSave(int count, DailyAchievementsManager* saver) {
  if (!Model) return;
  Model->Progress += count;
  if (saver != nullptr) saver->Save();
}

}  // namespace game
