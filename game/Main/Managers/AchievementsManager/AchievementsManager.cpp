/*
 * Keeps one progress record per achievement row, matched by index, and lets tasks count into those
 * records. Initialize loads the records and subscribes to the tasks and to state changes; each
 * state change then saves, stops the tasks and starts those that count in the new state. The
 * queries find a row's index first and derive level, step and progress from its record.
 * ActivateNewLevel moves a record to its next step, and GenerateAutoOpenWinAction queues a notice
 * for a step that has been reached.
 */
#include "Main/Managers/AchievementsManager/AchievementsManager.h"

#include <algorithm>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Channel.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/AchievementsManager/DaysCompleteAchievementTask.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/States/GamePlayState.h"

namespace game {

void AchievementsManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&AchievementsManager::_dataManager, &AchievementsManager::_gameStateManager,
                &AchievementsManager::_injector, &AchievementsManager::_userManager);
}

namespace {

// The types counted in a level, and in every other state.
constexpr AchievementsTaskType kGamePlayStateMap[] = {
    AchievementsTaskType::SteakHouseSteakTask,     AchievementsTaskType::SteakHouseJuiceTask,
    AchievementsTaskType::HamburgersTask,          AchievementsTaskType::FishesTask,
    AchievementsTaskType::OrangeJuiceTask,         AchievementsTaskType::CustomersMainGoalTask,
    AchievementsTaskType::CompleteX3ComboTask,     AchievementsTaskType::CompleteX4ComboTask,
    AchievementsTaskType::CompleteX5ComboTask,     AchievementsTaskType::DaysCompleteTask,
    AchievementsTaskType::ReceiveLikesTask,        AchievementsTaskType::Customers3BoosterTask,
    AchievementsTaskType::Seconds30BoosterTask,    AchievementsTaskType::ServeDishesMainGoalTask,
    AchievementsTaskType::SecondChanceBoosterTask, AchievementsTaskType::AppleBoosterTask,
    AchievementsTaskType::IceCreamBoosterTask};
// DaysCompleteTask stands in both lists, so it is started again at each state change, in a level
// or not.
constexpr AchievementsTaskType kLobbyStateMap[] = {AchievementsTaskType::DaysCompleteTask};

template <size_t N>
bool Holds(const AchievementsTaskType (&map)[N], AchievementsTaskType type) {
  return std::find(std::begin(map), std::end(map), type) != std::end(map);
}

// Compares by content, for a row that was copied out of the table. The step counts must match
// before the loop, which indexes both lists with the size of the first.
bool SameRow(const AchievementsInfo& a, const AchievementsInfo& b) {
  if (a.Title != b.Title || a.Description != b.Description || a.RestaurantType != b.RestaurantType ||
      a.AchievementsTaskType != b.AchievementsTaskType ||
      a.StepRequiredValueAndRewards.size() != b.StepRequiredValueAndRewards.size())
    return false;
  for (size_t i = 0; i < a.StepRequiredValueAndRewards.size(); ++i) {
    if (a.StepRequiredValueAndRewards[i].RequiredValue != b.StepRequiredValueAndRewards[i].RequiredValue ||
        a.StepRequiredValueAndRewards[i].RewardsGemsCount !=
            b.StepRequiredValueAndRewards[i].RewardsGemsCount)
      return false;
  }
  return true;
}

// A static list, so the reference Achievements() returns stays valid when there is no
// configuration.
const std::vector<AchievementsInfo>& NoRows() {
  static const std::vector<AchievementsInfo> none;
  return none;
}

}  // namespace

AchievementsManager::AchievementsManager() {
  _tasks.push_back(std::make_shared<DaysCompleteAchievementTask>());
}

AchievementsManager::~AchievementsManager() = default;

// Replaces the default task list and drops null entries. It belongs before Initialize, which
// injects and subscribes only the tasks present at that moment.
void AchievementsManager::SetTasks(TaskList tasks) {
  _tasks.clear();
  for (auto& task : tasks)
    if (task) _tasks.push_back(std::move(task));
}

void AchievementsManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  _gameConfig = gameConfig;
  // Needs _gameConfig, set just above, for the rows. The tasks get their records only later, in
  // InitializeTask, when the state changes.
  LoadDatas();
  for (const auto& task : _tasks) {
    if (_injector != nullptr) _injector->Inject(task.get());
    task->CHANGE_PROGRESS.Add({this, &AchievementsManager::OnChangeProgress});
  }
  if (_gameStateManager != nullptr && !_isSubscribed) {
    _gameStateManager->CHANGE_STATE.Add({this, &AchievementsManager::OnChangeState});
    _isSubscribed = true;
  }
}

// Rebuilds _datas from the saved records and the table. The record objects are new each time, so a
// pointer handed out earlier no longer reaches what Save writes.
void AchievementsManager::LoadDatas() {
  const std::vector<AchievementsInfo>& rows = Achievements();
  bool isExists = false;
  std::vector<AchievementsDataModel> saved;
  if (_dataManager != nullptr)
    saved = _dataManager->Load<std::vector<AchievementsDataModel>>(DataType::Achievements, isExists);
  if (!isExists) saved.clear();
  if (isExists && saved.size() < rows.size()) {
    Log::Error(Channel::Core, "The saved achievements hold " + std::to_string(saved.size()) +
                                  " records for " + std::to_string(rows.size()) +
                                  " achievements: the missing ones start at zero");
  }
  _datas.clear();
  // Runs to the longer of the two lists: with 12 saved records and 10 rows all 12 are kept, so the
  // next Save does not lose the extra two; with 8 saved, records 8 and 9 start at zero.
  for (size_t i = 0; i < std::max(saved.size(), rows.size()); ++i) {
    AchievementsDataModel record = i < saved.size() ? saved[i] : AchievementsDataModel(0, 0);
    if (record.Level < 0) {
      Log::Error(Channel::Core, "The saved achievement " + std::to_string(i) + " has the level " +
                                    std::to_string(record.Level) + ": read as 0");
      record.Level = 0;
    }
    _datas.push_back(std::make_shared<AchievementsDataModel>(record));
  }
  // Short rows are only reported here; StepCount limits them to the steps they have.
  for (const AchievementsInfo& row : rows) {
    if (row.StepRequiredValueAndRewards.size() < static_cast<size_t>(kMaxLevel))
      Log::Error(Channel::Core, "The achievement " + row.Title + " has " +
                                    std::to_string(row.StepRequiredValueAndRewards.size()) +
                                    " steps: it ends at its last");
  }
}

void AchievementsManager::Dispose() {
  if (_isSubscribed && _gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Remove({this, &AchievementsManager::OnChangeState});
  _isSubscribed = false;
  // Each task is disposed while still listened to, so progress it reports during its Dispose still
  // reaches OnChangeProgress.
  for (const auto& task : _tasks) {
    task->Dispose();
    task->CHANGE_PROGRESS.Remove({this, &AchievementsManager::OnChangeProgress});
  }
  _tasks.clear();
}

bool AchievementsManager::IsInLevel() const {
  return _gameStateManager != nullptr &&
         dynamic_cast<GamePlayState*>(_gameStateManager->Current()) != nullptr;
}

// Stops all tasks before starting any, so a task that does not count in the new state stays
// stopped and the others begin afresh.
void AchievementsManager::OnChangeState(GameState* state) {
  // Progress made in a level is not saved as it happens (see OnChangeProgress), so this is where
  // it gets written.
  Save();
  for (const auto& task : _tasks) task->Dispose();
  const bool isLevel = dynamic_cast<GamePlayState*>(state) != nullptr;
  for (const auto& task : _tasks) {
    const AchievementsTaskType type = task->GetAchievementsTaskType();
    if (isLevel ? Holds(kGamePlayStateMap, type) : Holds(kLobbyStateMap, type)) InitializeTask(*task);
  }
}

// Binds a task to the first row of its type; later rows of the same type are not looked at. An
// empty title or a missing record leaves the task stopped.
void AchievementsManager::InitializeTask(BaseAchievementsTask& task) {
  const std::vector<AchievementsInfo>& rows = Achievements();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].AchievementsTaskType != task.GetAchievementsTaskType()) continue;
    if (rows[i].Title.empty() || i >= _datas.size()) return;
    // Passes the shared record itself and not a copy, the same object that Save and the queries
    // read.
    task.Initialize(_datas[i], rows[i].RestaurantType);
    return;
  }
}

// Saves at once outside a level; inside one the write waits for the next state change, which
// spares a save per counted step.
void AchievementsManager::OnChangeProgress() {
  if (!IsInLevel()) Save();
}

const std::vector<AchievementsInfo>& AchievementsManager::Achievements() const {
  return _gameConfig != nullptr ? _gameConfig->Achievements() : NoRows();
}

// Looks by address first, so that of two rows with equal content the one passed in is found, then
// by content for a copy. Gives -1 when neither matches, which Data() turns into null.
int AchievementsManager::GetIndex(const AchievementsInfo& info) const {
  const std::vector<AchievementsInfo>& rows = Achievements();
  for (size_t i = 0; i < rows.size(); ++i)
    if (&rows[i] == &info) return static_cast<int>(i);
  for (size_t i = 0; i < rows.size(); ++i)
    if (SameRow(rows[i], info)) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AchievementsDataModel> AchievementsManager::Data(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _datas.size()) return nullptr;
  return _datas[static_cast<size_t>(index)];
}

const AchievementsDataModel* AchievementsManager::Record(const AchievementsInfo& info) const {
  // The raw pointer outlives the temporary shared_ptr because _datas holds the record too; do not
  // keep it across LoadDatas.
  return Data(GetIndex(info)).get();
}

// The steps that count: those beyond kMaxLevel are ignored, and a shorter row ends at its own last
// step.
int AchievementsManager::StepCount(const AchievementsInfo& info) const {
  return std::min(kMaxLevel, static_cast<int>(info.StepRequiredValueAndRewards.size()));
}

int AchievementsManager::GetLevel(const AchievementsInfo& info) const {
  const AchievementsDataModel* record = Record(info);
  return record != nullptr ? record->Level : 0;
}

// Level is the number of steps collected and so also the index of the current one: at Level 1 the
// second entry is returned. Past the last step the result is all zero, which IsStepReached and
// GetCurrentProgress build on.
AchievementsRequiredValueAndRewards AchievementsManager::GetStep(const AchievementsInfo& info) const {
  const int level = GetLevel(info);
  if (level < StepCount(info)) return info.StepRequiredValueAndRewards[static_cast<size_t>(level)];
  return AchievementsRequiredValueAndRewards(0, 0);
}

// True as well once all steps are collected, since the requirement is then 0; callers that mean a
// step waiting to be collected must also check IsStepEnded.
bool AchievementsManager::IsStepReached(const AchievementsInfo& info) const {
  const AchievementsDataModel* record = Record(info);
  return (record != nullptr ? record->Progress : 0) >= GetStep(info).RequiredValue;
}

bool AchievementsManager::IsStepEnded(const AchievementsInfo& info) const {
  return GetLevel(info) >= StepCount(info) && IsStepReached(info);
}

// Caps the count at the requirement: 12 of 10 gives 10, 7 of 10 gives 7. After the last step it
// gives 0.
int AchievementsManager::GetCurrentProgress(const AchievementsInfo& info) const {
  if (IsStepReached(info)) return GetStep(info).RequiredValue;
  const AchievementsDataModel* record = Record(info);
  return record != nullptr ? record->Progress : 0;
}

// Collects the current step without checking that it was reached; that is up to the caller.
// Progress beyond the requirement is not carried over: 12 of 10 becomes 0 of the next step.
void AchievementsManager::ActivateNewLevel(const AchievementsInfo& info) {
  std::shared_ptr<AchievementsDataModel> record = Data(GetIndex(info));
  if (!record) return;
  record->Level = record->NextLevel();
  record->ReloadProgress();
  Save();
}

void AchievementsManager::GenerateAutoOpenWinAction(bool, ActionList& actions) const {
  if (_gameConfig == nullptr || _userManager == nullptr) return;
  // The player's level has to be above the parameter: with 5 configured, level 5 adds nothing and
  // level 6 does.
  if (_gameConfig->GetValue(GameParam::AchievementsOpen) >= static_cast<float>(_userManager->Level())) return;
  for (const AchievementsInfo& row : Achievements()) {
    // Adds at most one notice per call, for the first row in table order with a step to collect.
    // The second test drops finished achievements, which also count as reached.
    if (IsStepReached(row) && !IsStepEnded(row)) {
      actions.push_back(std::make_shared<OpenWindowInSequenceAction>(WindowPopUp::AchievementNotification,
                                                                     Arguments(row.Title)));
      return;
    }
  }
}

// Writes the records by value in index order, the order LoadDatas relies on to match them with the
// rows again.
void AchievementsManager::Save() {
  if (_dataManager == nullptr) return;
  std::vector<AchievementsDataModel> records;
  records.reserve(_datas.size());
  for (const auto& record : _datas) records.push_back(*record);
  _dataManager->Save(DataType::Achievements, records);
}

}  // namespace game
