#pragma once
// The player's long-term achievements: one row of the configuration per kind,
// each with up to three steps (a required count, counted from zero within the
// step, and a reward in gems). Progress lives in profile slot Achievements as
// one {"Level","Progress"} record per row, in table order.
//
//   manager->SetTasks(trackers);        // the restaurant's trackers, before Initialize
//   manager->Initialize(config);        // loads, injects and subscribes; counts nothing yet
//   if (manager->IsStepReached(row) && !manager->IsStepEnded(row)) manager->ActivateNewLevel(row);
//   manager->GenerateAutoOpenWinAction(changed, actions);   // the lobby's after-win step
//
// Every game-state change saves, disposes every tracker and starts the set of
// the new state: all of them in a level, the day tracker alone elsewhere. In a
// level the counts stay in memory until that change; elsewhere every count is
// saved at once. A collected step drops what ran past its requirement.
//
// Damaged data is mended with an error line each: a saved list shorter than
// the table is padded with fresh records (a longer one keeps its surplus), a
// negative Level reads as 0, a row with fewer than three steps ends at its last.
// Injected: DataManager, GameStateManager, Injector, UserManager. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/AchievementsInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/AchievementsManager/AchievementsDataModel.h"
#include "Main/Managers/AchievementsManager/BaseAchievementsTask.h"

namespace game {

class ActionBase;
class DataManager;
class GameState;
class GameStateManager;
class Injector;
class UserManager;

class AchievementsManager : public Manager {
 public:
  using TaskList = std::vector<std::shared_ptr<BaseAchievementsTask>>;
  using ActionList = std::vector<std::shared_ptr<ActionBase>>;

  static constexpr int kMaxLevel = 3;

  // An achievement's step was collected (the name of its task type).
  OneListener<std::string> COLLECT_TASK;

  // Holds the day tracker until SetTasks replaces the list.
  AchievementsManager();
  ~AchievementsManager() override;

  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override;
  void SetTasks(TaskList tasks);

  const std::vector<AchievementsInfo>& Achievements() const;
  // The row's place in the table (-1 when it is not a row of it).
  int GetIndex(const AchievementsInfo& info) const;
  int GetLevel(const AchievementsInfo& info) const;
  // The current step, or zeros once the last step is collected.
  AchievementsRequiredValueAndRewards GetStep(const AchievementsInfo& info) const;
  bool IsStepReached(const AchievementsInfo& info) const;
  bool IsStepEnded(const AchievementsInfo& info) const;
  // What the popup shows: never above the step's requirement.
  int GetCurrentProgress(const AchievementsInfo& info) const;
  static bool IsMaxLevel(int level) { return level > 2; }
  // The next step starts from zero; saved.
  void ActivateNewLevel(const AchievementsInfo& info);
  void FireCollectTask(const std::string& name) { COLLECT_TASK.Invoke(name); }
  // The notification of the first achievement whose step is ready, once the
  // player's level number is above the AchievementsOpen parameter.
  void GenerateAutoOpenWinAction(bool isProgressLevelChanged, ActionList& actions) const;
  void Save();

  const TaskList& Tasks() const { return _tasks; }
  // The record of the row at index (null outside the list).
  std::shared_ptr<AchievementsDataModel> Data(int index) const;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DataManager* _dataManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  Injector* _injector = nullptr;
  UserManager* _userManager = nullptr;

 private:
  void OnChangeState(GameState* state);
  void OnChangeProgress();
  void InitializeTask(BaseAchievementsTask& task);
  void LoadDatas();
  int StepCount(const AchievementsInfo& info) const;
  const AchievementsDataModel* Record(const AchievementsInfo& info) const;
  bool IsInLevel() const;

  TaskList _tasks;
  std::vector<std::shared_ptr<AchievementsDataModel>> _datas;
  const GameConfig* _gameConfig = nullptr;
  bool _isSubscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AchievementsManager, "Game.Managers.AchievementsManager")
