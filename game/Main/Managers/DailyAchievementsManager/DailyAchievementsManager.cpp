/*
 * Keeps one saved model of tasks, gift points and rotation positions, and makes the trackers that
 * count into it. Initialize loads the model, drops tasks not dated today, mends the rest and
 * starts a new set when none is left. CreateTask gives a tracker the same task record the model
 * holds, so a count needs only Save to reach the profile. AdjustTaskAccordingCurrentDate runs
 * Initialize again on a new date, which replaces both the model and the configuration copy, so
 * pointers from Model and TaskInfo must be fetched anew afterwards.
 */
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"

#include <string>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Entity.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/AskLivesFromUniqPlayersDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/CollectApplesDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/CollectKeysDailyTasks.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/EarnCoinsDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/LoginFacebookDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/SendLivesToUniqPlayersDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/UpgradeKitchenToolsDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/WatchAdsDailyTask.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

void DailyAchievementsManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&DailyAchievementsManager::_dataManager, &DailyAchievementsManager::_dateTimeManager,
                &DailyAchievementsManager::_eventsManager, &DailyAchievementsManager::_userManager,
                &DailyAchievementsManager::_storageManager);
}

namespace {

// Each call of the returned function makes a new tracker, so no count or subscription carries over
// from one lobby visit or level to the next.
template <class T>
DailyAchievementsManager::TaskFactory Factory() {
  return [] { return std::make_shared<T>(); };
}

// Initialize uses this list to make sure each category has a schedule entry. A category left out
// could get 0 from the map's operator[] in CreateNextTaskInCategory and begin at row 1 instead of
// row 0.
constexpr DailyAchievementsTaskCategory kCategories[] = {
    DailyAchievementsTaskCategory::A, DailyAchievementsTaskCategory::B, DailyAchievementsTaskCategory::C,
    DailyAchievementsTaskCategory::D};

}  // namespace

DailyAchievementsManager::DailyAchievementsManager() {
  _typesMap = {
      {DailyAchievementsTaskType::UpgradeKitchenTools, Factory<UpgradeKitchenToolsDailyTask>()},
      {DailyAchievementsTaskType::AskLives, Factory<AskLivesFromUniqPlayersDailyTask>()},
      {DailyAchievementsTaskType::SendLives, Factory<SendLivesToUniqPlayersDailyTask>()},
      {DailyAchievementsTaskType::EarnCoins, Factory<EarnCoinsDailyTask>()},
      {DailyAchievementsTaskType::WatchAds, Factory<WatchAdsDailyTask>()},
      {DailyAchievementsTaskType::LoginFacebook, Factory<LoginFacebookDailyTask>()},
      {DailyAchievementsTaskType::CollectKeys, Factory<CollectKeysDailyTasks>()},
      {DailyAchievementsTaskType::CollectApples, Factory<CollectApplesDailyTask>()},
  };
}

DailyAchievementsManager::~DailyAchievementsManager() = default;

void DailyAchievementsManager::SetTasks(TaskFactories factories) {
  // The whole map is replaced, not merged: kinds registered earlier, the constructor's included,
  // are gone unless the new map holds them too.
  _typesMap = std::move(factories);
}

engine::DateTime DailyAchievementsManager::Today() const {
  // The time of day is cut off so that two moments of one day compare equal. Without a clock the
  // result is MinValue, the same value that marks _currentDate as not yet set.
  return _dateTimeManager != nullptr ? _dateTimeManager->Now().Date() : engine::DateTime::MinValue();
}

const std::vector<DailyAchievementsTaskInfo>* DailyAchievementsManager::Rows(
    DailyAchievementsTaskCategory category) const {
  auto found = _info.TasksInfo.find(category);
  return found != _info.TasksInfo.end() ? &found->second : nullptr;
}

void DailyAchievementsManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  _gameConfig = gameConfig;
  _info = gameConfig != nullptr ? gameConfig->DailyAchievements() : DailyAchievementsInfo{};
  bool isExists = false;
  DailyAchievementsModel saved;
  if (_dataManager != nullptr)
    saved = _dataManager->Load<DailyAchievementsModel>(DataType::DailyAchievements, isExists);
  _model = std::make_shared<DailyAchievementsModel>(isExists ? std::move(saved) : DailyAchievementsModel{});
  for (DailyAchievementsTaskCategory category : kCategories) {
    if (_model->TaskSchedule.contains(category)) continue;
    Log::Error(Channel::Core, "The saved daily tasks have no schedule for " + engine::EnumName(category) +
                                  ": it starts again at its first task");
    _model->TaskSchedule[category] = -1;
  }
  const engine::DateTime today = Today();
  // Null entries go as well, which lets the later loops dereference each task unchecked. Points,
  // gift number and schedule stay, so the rotation carries on from the day before.
  std::erase_if(_model->Tasks, [&](const auto& task) { return !task || !(task->Date == today); });
  MendTasks();
  // The new set is saved at once, because making it has moved the schedule; otherwise a restart
  // would load the old positions.
  if (_model->Tasks.empty()) {
    StartTasks();
    Save();
  }
}

// Works in two passes: the first swaps a task without a row for its category's next one, in the
// same place in the list; the second removes those that could not be swapped because the category
// has no rows.
void DailyAchievementsManager::MendTasks() {
  for (auto& task : _model->Tasks) {
    if (TaskInfo(*task) != nullptr) continue;
    const std::vector<DailyAchievementsTaskInfo>* rows = Rows(task->Category);
    Log::Error(Channel::Core, "The daily task " + std::to_string(task->InfoIndex) + " of category " +
                                  engine::EnumName(task->Category) +
                                  " has no row: replaced by the category's next task");
    if (rows == nullptr || rows->empty()) continue;
    task = CreateNextTaskInCategory(task->Category);
  }
  std::erase_if(_model->Tasks, [&](const auto& task) { return TaskInfo(*task) == nullptr; });
}

void DailyAchievementsManager::StartTasks() {
  for (const auto& [category, rows] : _info.TasksInfo) {
    if (rows.empty()) {
      Log::Error(Channel::Core,
                 "The daily-task category " + engine::EnumName(category) + " has no tasks: skipped");
      continue;
    }
    _model->Tasks.push_back(CreateNextTaskInCategory(category));
  }
}

std::shared_ptr<DailyAchievementTaskModel> DailyAchievementsManager::CreateNextTaskInCategory(
    DailyAchievementsTaskCategory category) {
  const std::vector<DailyAchievementsTaskInfo>* rows = Rows(category);
  if (rows == nullptr || rows->empty()) return nullptr;
  // A reference into the model, so the advanced position is kept for the next call and written by
  // the next Save.
  int32_t& schedule = _model->TaskSchedule[category];
  schedule += 1;
  // Wraps to the first row. With three rows, -1 becomes 0 on the first call, and 2 becomes 3 and
  // then 0. A saved position of 7, left from a longer list, becomes 8 and also ends at 0.
  if (schedule < 0 || schedule >= static_cast<int32_t>(rows->size())) schedule = 0;
  const DailyAchievementsTaskInfo& row = (*rows)[static_cast<size_t>(schedule)];
  auto task = std::make_shared<DailyAchievementTaskModel>();
  task->Type = row.TaskType;
  task->InfoIndex = schedule;
  task->Date = Today();
  // TaskInfo later searches by this category together with InfoIndex, so a row's own Category has
  // to match the list it stands in.
  task->Category = row.Category;
  return task;
}

const DailyAchievementsTaskInfo* DailyAchievementsManager::TaskInfo(
    const DailyAchievementTaskModel& task) const {
  const std::vector<DailyAchievementsTaskInfo>* rows = Rows(task.Category);
  // InfoIndex comes from saved data and may not fit the present configuration, so both ends are
  // checked before the cast to an unsigned index.
  if (rows == nullptr || task.InfoIndex < 0 || task.InfoIndex >= static_cast<int32_t>(rows->size()))
    return nullptr;
  return &(*rows)[static_cast<size_t>(task.InfoIndex)];
}

std::shared_ptr<DailyAchievementsBaseTask> DailyAchievementsManager::CreateTask(
    DailyAchievementsTaskType type, std::shared_ptr<DailyAchievementTaskModel> model,
    const DailyAchievementsTaskInfo& info) const {
  auto found = _typesMap.find(type);
  // A registered but empty function is caught too, since calling an empty std::function throws.
  if (found == _typesMap.end() || !found->second) {
    Log::Error(Channel::Core, "No tracker is registered for the daily task " + engine::EnumName(type));
    return nullptr;
  }
  std::shared_ptr<DailyAchievementsBaseTask> task = found->second();
  if (!task) return nullptr;
  task->Model = std::move(model);
  task->Info = info;
  return task;
}

void DailyAchievementsManager::Save() {
  if (!_model) {
    Log::Warning(Channel::Error, "Model in DailyAchievementsManager is NULL");
    return;
  }
  if (_dataManager != nullptr) _dataManager->Save(DataType::DailyAchievements, *_model);
}

engine::TimeSpan DailyAchievementsManager::TimeToNewTasks() const {
  const engine::TimeSpan timeOfDay =
      _dateTimeManager != nullptr ? _dateTimeManager->Now().TimeOfDay() : engine::TimeSpan::Zero();
  // At 21:30 this gives 2 hours 30 minutes. At midnight exactly, or without a clock, it gives the
  // full 24 hours.
  return engine::TimeSpan::FromHours(24) - timeOfDay;
}

bool DailyAchievementsManager::AdjustTaskAccordingCurrentDate() {
  const engine::DateTime today = Today();
  // The first call only notes the date, since Initialize has already dropped old tasks by then.
  // Later calls act on any difference, so a clock set back to an earlier day also starts a new
  // set.
  if (_currentDate == today || _currentDate == engine::DateTime::MinValue()) {
    _currentDate = today;
    return false;
  }
  Dispose();
  // The state is read back from the profile here, so progress that was counted but not saved is
  // not carried over.
  Initialize(_gameConfig);
  TASKS_CHANGED.Invoke();
  _currentDate = today;
  if (_eventsManager != nullptr) _eventsManager->CollectEvent(WindowPopUp::DailyAchievementsPopup);
  return true;
}

// The caller must make sure the task is finished and call this once for it, because each call adds
// info.Reward to the points. An index outside the list changes nothing.
void DailyAchievementsManager::CollectReward(int index, const DailyAchievementsTaskInfo& info) {
  if (!_model || index < 0 || index >= static_cast<int>(_model->Tasks.size())) return;
  _model->Tasks[static_cast<size_t>(index)]->RewardCollected = true;
  _model->RewardsTotalProgress += info.Reward;
  // Listeners run after the points are raised, so they already see the new total.
  TASK_COMPLETED.Invoke();
  Save();
}

bool DailyAchievementsManager::UpdateTask(int index, const DailyAchievementsTaskInfo& info) {
  if (!_model || index < 0 || index >= static_cast<int>(_model->Tasks.size())) return false;
  const DailyAchievementTaskModel& task = *_model->Tasks[static_cast<size_t>(index)];
  const DailyAchievementsTaskInfo* row = TaskInfo(task);
  if (row == nullptr || task.IsGoalAchieved(*row) || task.RewardCollected) {
    Log::Warning(Channel::Core, "The daily task " + std::to_string(index) +
                                    " is finished and stays to be collected: it is not replaced");
    return false;
  }
  std::shared_ptr<DailyAchievementTaskModel> next = CreateNextTaskInCategory(info.Category);
  // Without a next row the old task stays in its place, and no event is raised.
  if (!next) return false;
  // This may free the old record, so the reference task must not be used below this line.
  _model->Tasks[static_cast<size_t>(index)] = std::move(next);
  // A running module answers by disposing its trackers and building new ones, which stops the old
  // task's tracker from counting.
  TASK_CHANGED.Invoke();
  Save();
  return true;
}

bool DailyAchievementsManager::IsStagesComplete() const {
  // Two points give false and three give true. More than three also counts, as a reward can add
  // several points at once.
  return _model && _model->RewardsTotalProgress > kMaxCountRewards - 1;
}

EntityList DailyAchievementsManager::GetPrize() const {
  if (!_model || _info.GiftsPrizes.empty()) return {};
  const auto count = static_cast<int32_t>(_info.GiftsPrizes.size());
  // Maps any gift number into the list, even a negative one. With 5 prizes, 7 gives 2, and -1
  // gives -1 + 5 = 4.
  const int32_t at = ((_model->GiftNumber % count) + count) % count;
  return _info.GiftsPrizes[static_cast<size_t>(at)];
}

void DailyAchievementsManager::CollectGift() {
  if (!_model) return;
  // The prize must be read before GiftNumber goes up, because that number selects it.
  const EntityList prize = GetPrize();
  EntityList copies;
  for (const auto& entity : prize)
    if (entity) copies.push_back(std::make_shared<Entity>(entity->Id, entity->Count));
  if (copies.empty()) {
    Log::Error(Channel::Core, "The daily tasks have no gift prize: nothing is granted, the points stay");
    return;
  }
  // Points above the threshold are not carried over: 4 points also become 0.
  _model->RewardsTotalProgress = 0;
  _model->GiftNumber += 1;
  Save();
  COLLECT_GIFT.Invoke(copies);
  if (_storageManager != nullptr) _storageManager->ShowEntitiesAsGift(copies);
}

// Stops at the first task that waits to be collected. A missing model, or a category without rows,
// counts as nothing waiting.
bool DailyAchievementsManager::HasTasksWithReachedGoalsAndNotCollectedPrize() const {
  if (!_model) return false;
  for (const auto& task : _model->Tasks) {
    const std::vector<DailyAchievementsTaskInfo>* rows = Rows(task->Category);
    if (rows == nullptr) continue;
    for (const DailyAchievementsTaskInfo& row : *rows) {
      if (row.TaskType != task->Type) continue;
      if (task->Progress >= row.Goal && !task->RewardCollected) return true;
      break;
    }
  }
  return false;
}

void DailyAchievementsManager::GenerateAutoOpenWinActions(bool isProgressLevelChanged, ActionList& actions) {
  if (!_model || _eventsManager == nullptr) return;
  const WindowPopUp popup = WindowPopUp::DailyAchievementsPopup;
  if (isProgressLevelChanged && _userManager != nullptr && _gameConfig != nullptr &&
      _userManager->Level() + 1 == static_cast<int>(_gameConfig->GetValue(GameParam::DailyTasksOpen)) &&
      !_eventsManager->HasEvent(popup))
    _eventsManager->AddEvent(popup);
  for (const auto& task : _model->Tasks) {
    const DailyAchievementsTaskInfo* row = TaskInfo(*task);
    if (row == nullptr) continue;
    if (task->Progress >= row->Goal && !task->RewardCollected && !_eventsManager->HasEvent(popup)) {
      _eventsManager->AddEvent(popup);
      break;
    }
  }
  // An event still pending from earlier opens the window too, not only one added above. Since both
  // reasons share one event, a single action is added.
  if (_eventsManager->HasEvent(popup)) actions.push_back(std::make_shared<OpenWindowInSequenceAction>(popup));
}

}  // namespace game
