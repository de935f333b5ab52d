#pragma once
// The daily tasks: every calendar day one task from each category (A to D)
// of the configuration, handed out in rotation per category across days and
// replacements. A finished task pays its reward in gems and as many gift
// points; three points open the next gift prize (prizes in rotation). An open
// task can be replaced by the next of its category after a rewarded ad.
// Counting belongs to the trackers the daily-task modules make from the task
// list (CreateTask); this service holds the state and rolls the day over.
// Saved in profile slot DailyAchievements.
//
//   manager->SetTasks(factories);            // the restaurant's tracker kinds
//   manager->AdjustTaskAccordingCurrentDate();   // a module starts: new tasks after midnight
//   manager->CollectReward(index, row);       // the caller flies the gems
//   if (manager->IsStagesComplete()) manager->CollectGift();
//
// Damaged data is mended with an error line each: a category without rows is
// skipped, a saved task whose row index lies outside its category becomes
// that category's next task, a missing schedule entry starts at -1, a gift
// without prize grants nothing and keeps the points, a kind without factory
// gets no tracker. A gift is taken from the points and saved before it is
// granted, so a kill can never pay it twice.
// Injected: DataManager, DateTimeManager, EventsManager, UserManager,
// StorageManager. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/DailyAchievementsInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsModel.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class ActionBase;
class DataManager;
class DateTimeManager;
class EventsManager;
class StorageManager;
class UserManager;

class DailyAchievementsManager : public Manager {
 public:
  using TaskFactory = std::function<std::shared_ptr<DailyAchievementsBaseTask>()>;
  using TaskFactories = std::map<DailyAchievementsTaskType, TaskFactory>;
  using ActionList = std::vector<std::shared_ptr<ActionBase>>;

  static constexpr int kUnlockLevel = 10;
  static constexpr int kMaxCountRewards = 3;

  OneListener<> TASK_COMPLETED;
  // One task was replaced by the next of its category.
  OneListener<> TASK_CHANGED;
  // A new day's tasks replaced the old ones.
  OneListener<> TASKS_CHANGED;
  OneListener<const EntityList&> COLLECT_GIFT;

  // Registers the lobby's tracker kinds.
  DailyAchievementsManager();
  ~DailyAchievementsManager() override;

  // Loads the state; drops tasks of another day and starts today's.
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  DailyAchievementsModel* Model() const { return _model.get(); }
  void Save();
  void SetTasks(TaskFactories factories);
  bool HasFactory(DailyAchievementsTaskType type) const { return _typesMap.contains(type); }
  // A new tracker of the kind (not injected, not initialised); null without a factory.
  std::shared_ptr<DailyAchievementsBaseTask> CreateTask(DailyAchievementsTaskType type,
                                                        std::shared_ptr<DailyAchievementTaskModel> model,
                                                        const DailyAchievementsTaskInfo& info) const;
  // The task's row (null when its category or index has none).
  const DailyAchievementsTaskInfo* TaskInfo(const DailyAchievementTaskModel& task) const;
  const DailyAchievementsInfo& Info() const { return _info; }

  // Until the next midnight of the game clock.
  engine::TimeSpan TimeToNewTasks() const;
  // Starts a new day's tasks when the date changed since the last call.
  bool AdjustTaskAccordingCurrentDate();
  void CollectReward(int index, const DailyAchievementsTaskInfo& info);
  // Replaces an open task (below its goal, not collected) by the next of its
  // category; false, with a warning, for any other.
  bool UpdateTask(int index, const DailyAchievementsTaskInfo& info);
  bool IsStagesComplete() const;
  // Takes the prize from the points, saves, then opens the gift window.
  void CollectGift();
  EntityList GetPrize() const;
  bool HasTasksWithReachedGoalsAndNotCollectedPrize() const;
  // The daily-tasks popup after a win: at most one opening.
  void GenerateAutoOpenWinActions(bool isProgressLevelChanged, ActionList& actions);

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DataManager* _dataManager = nullptr;
  DateTimeManager* _dateTimeManager = nullptr;
  EventsManager* _eventsManager = nullptr;
  UserManager* _userManager = nullptr;
  StorageManager* _storageManager = nullptr;

 private:
  void StartTasks();
  std::shared_ptr<DailyAchievementTaskModel> CreateNextTaskInCategory(DailyAchievementsTaskCategory category);
  void MendTasks();
  engine::DateTime Today() const;
  const std::vector<DailyAchievementsTaskInfo>* Rows(DailyAchievementsTaskCategory category) const;

  TaskFactories _typesMap;
  engine::DateTime _currentDate = engine::DateTime::MinValue();
  std::shared_ptr<DailyAchievementsModel> _model;
  DailyAchievementsInfo _info;
  const GameConfig* _gameConfig = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyAchievementsManager, "Game.Managers.DailyAchievementsManager")
