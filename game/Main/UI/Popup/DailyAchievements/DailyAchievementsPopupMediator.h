#pragma once
// The daily-tasks popup (DailyAchievementsPopup): today's tasks as rows, the
// gift bar and the countdown to the next tasks. A finished task's collect pays
// its gems and gift points; an open task's refresh asks for a rewarded ad
// ("refresh_daily_task") and, once it paid, replaces the task by the next of
// its category; go closes the popup and opens the apple tree (apples task) or
// the current level's start popup. Three points collect the gift and close
// the popup. Rows are rebuilt after a collect or a refresh, not at midnight.
// The first row's go button is the tutorials' DailyGoButton link (set when
// absent).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupTaskView.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "engine/Scene/Object.h"

namespace game {

class AdsManager;
class Context;
class DailyAchievementsManager;
class LocalizationManager;
class PrefabManager;
class PrefabResult;
class StorageManager;
class Timer;
class UILinkManager;

class DailyAchievementsPopupMediator : public BaseWindowMediator<DailyAchievementsPopupView> {
 public:
  static constexpr std::string_view kTitle = "daily_achievements_title";
  static constexpr std::string_view kCollect = "task_collect";
  static constexpr std::string_view kComplete = "task_complete";
  static constexpr std::string_view kGo = "go";
  static constexpr std::string_view kGiftTitle = "daily_achievements_gift_title";
  static constexpr std::string_view kTaskView = "Popups/DailyAchievements/TaskView";
  static constexpr std::string_view kRefreshPlacement = "refresh_daily_task";

  const std::vector<DailyAchievementsPopupTaskView*>& TaskViews() const { return _tasksViews; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(DailyAchievementsInput input, const std::any& arg);
  void OnCollect(int index);
  void OnUpdate(int index);
  void OnGo(DailyAchievementsTaskType type);
  void OnRewardedAdsWatched(std::string placement);
  void OnOneSecondTick();
  void BuildRows();
  void ReleaseRows();
  void RebuildRows();
  void RefreshProgress();
  const DailyAchievementsTaskInfo* Row(int index) const;
  std::string Text(std::string_view key) const;

  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  PrefabManager* _prefabManager = nullptr;
  StorageManager* _storageManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  AdsManager* _adsManager = nullptr;
  Timer* _timer = nullptr;
  Context* _context = nullptr;

  std::shared_ptr<PrefabResult> _taskTemplate;
  std::vector<DailyAchievementsPopupTaskView*> _tasksViews;
  // The same rows, read null once the scene has destroyed them (the popup
  // closed while the game quits).
  std::vector<engine::WeakRef<DailyAchievementsPopupTaskView>> _liveTasksViews;
  std::vector<std::shared_ptr<DailyAchievementsPopupTaskModel>> _tasksModels;
  std::vector<std::shared_ptr<DailyAchievementsGiftModel>> _giftModels;
  std::shared_ptr<DailyAchievementsPopupModel> _model;
  std::optional<int> _indexUpdate;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyAchievementsPopupMediator, "Game.UI.DailyAchievementsPopupMediator")
