/*
 * Splits one range that holds two tables side by side: gifts in cells 7 and 8, tasks in cells 0 to
 * 5. Gifts are read first and are required, while incomplete task rows are skipped.
 */
#include "Main/Config/DailyAchievementsInfo.h"

namespace game {

DailyAchievementsInfo DailyAchievementsInfo::Parse(const ConfigRows& values) {
  using C = ConfigCells;
  DailyAchievementsInfo info;
  for (auto category : {DailyAchievementsTaskCategory::A, DailyAchievementsTaskCategory::B,
                        DailyAchievementsTaskCategory::C, DailyAchievementsTaskCategory::D}) {
    // The subscript creates an empty list, so a category without tasks still has an entry.
    info.TasksInfo[category];
  }
  for (size_t k = 0; k < 3; ++k) {
    if (k + 1 >= values.size()) {
      throw ConfigParseError("the daily-task gifts need rows 2 to 4 of the range (it has " +
                             std::to_string(values.size()) + " rows)");
    }
    // Gifts come from row indexes 1 to 3, which the task loop below visits again.
    info.GiftsPrizes.push_back(EntityList{C::EntityPair(values[k + 1], 7)});
  }
  for (const auto& row : values) {
    if (row.size() <= 5) continue;
    bool complete = true;
    // One empty cell among the six skips the row; a filled but malformed one throws.
    for (size_t i = 0; i <= 5; ++i) complete = complete && !row[i].empty();
    if (!complete) continue;
    DailyAchievementsTaskInfo task;
    task.Title = row[0];
    task.Description = row[1];
    task.TaskType = C::Strict<DailyAchievementsTaskType>(row, 2);
    task.Goal = C::Int(row, 3);
    task.Reward = C::Int(row, 4);
    task.Category = C::Strict<DailyAchievementsTaskCategory>(row, 5);
    info.TasksInfo[task.Category].push_back(std::move(task));
  }
  return info;
}

}  // namespace game
