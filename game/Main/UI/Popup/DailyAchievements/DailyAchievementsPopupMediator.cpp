/*
 * Runs the daily-tasks popup between the managers and its views: Show fills the models, builds the
 * task rows and subscribes to the timer, the view's input and the rewarded ads, and Hide takes
 * these back. Each row carries its task's list index, which OnCollect and OnUpdate receive and Row
 * turns into the task's info. A change goes to DailyAchievementsManager first, and the rows are
 * then destroyed and built again from its state. A refresh takes two calls: OnUpdate stores the
 * index in _indexUpdate, and OnRewardedAdsWatched uses it up.
 */
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupMediator.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Entity.h"
#include "Main/Core/Timer.h"
#include "Main/Lobby/LobbyManager.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Scene/GameObject.h"

namespace game {

// A new manager field has to be listed here as well as declared. _windowManager, used by OnGo, is
// inherited and so is not in this list.
void DailyAchievementsPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<DailyAchievementsPopupView>::CollectInjectFields(inject);
  inject.Fields(&DailyAchievementsPopupMediator::_dailyAchievementsManager,
                &DailyAchievementsPopupMediator::_localizationManager,
                &DailyAchievementsPopupMediator::_prefabManager,
                &DailyAchievementsPopupMediator::_storageManager,
                &DailyAchievementsPopupMediator::_uiLinkManager, &DailyAchievementsPopupMediator::_adsManager,
                &DailyAchievementsPopupMediator::_timer, &DailyAchievementsPopupMediator::_context);
}

// Without a localization manager the key itself is shown.
std::string DailyAchievementsPopupMediator::Text(std::string_view key) const {
  return _localizationManager != nullptr ? _localizationManager->Get(std::string(key)) : std::string(key);
}

// Checks the manager, its model and the index together, so a caller that gets a row back may index
// Tasks with the same number. With 3 tasks, 0 to 2 are valid, and -1 or 3 gives null.
const DailyAchievementsTaskInfo* DailyAchievementsPopupMediator::Row(int index) const {
  if (_dailyAchievementsManager == nullptr || _dailyAchievementsManager->Model() == nullptr) return nullptr;
  const auto& tasks = _dailyAchievementsManager->Model()->Tasks;
  if (index < 0 || index >= static_cast<int>(tasks.size())) return nullptr;
  return _dailyAchievementsManager->TaskInfo(*tasks[static_cast<size_t>(index)]);
}

void DailyAchievementsPopupMediator::Show() {
  DailyAchievementsPopupView* view = View();
  if (view == nullptr || _dailyAchievementsManager == nullptr) return;
  _tasksViews.clear();
  _liveTasksViews.clear();
  _tasksModels.clear();
  _giftModels.clear();
  // Forgets a refresh asked for in an earlier showing, so that its index is not applied to the
  // tasks shown now.
  _indexUpdate.reset();
  _model = std::make_shared<DailyAchievementsPopupModel>();
  _model->LocalizationTitle = Text(kTitle);
  _model->TimerValue = _dailyAchievementsManager->TimeToNewTasks();
  if (_dailyAchievementsManager->Model() != nullptr)
    _model->Progress = static_cast<float>(_dailyAchievementsManager->Model()->RewardsTotalProgress);
  if (_storageManager != nullptr) {
    // Brought up to date before the shared model is handed to the popup.
    _storageManager->UpdateCurrencyModel();
    _model->CurrencyModel = _storageManager->SharedCurrencyModel();
  }
  // Set once the title, timer, points and currencies are filled in, so the first drawing has them
  // all.
  view->SetModel(_model);
  if (_timer != nullptr)
    _timer->ONE_SECOND_TICK.Add({this, &DailyAchievementsPopupMediator::OnOneSecondTick});
  BuildRows();
  const std::string giftTitle = Text(kGiftTitle);
  for (size_t i = 0; i < view->GiftViews().size(); ++i) {
    auto gift = std::make_shared<DailyAchievementsGiftModel>();
    // Captions count from 1 while the views count from 0, so view 0 gets the number 1.
    gift->LocalizationTitle = StringUtil::Format(giftTitle, {std::to_string(i + 1)});
    if (DailyAchievementsGiftView* giftView = view->GiftViews()[i]) giftView->SetModel(gift);
    _giftModels.push_back(gift);
  }
  view->INPUT_RECEIVED.Add({this, &DailyAchievementsPopupMediator::OnInputReceived});
  if (_adsManager != nullptr)
    _adsManager->REWARDED_ADS_WATCHED.Add({this, &DailyAchievementsPopupMediator::OnRewardedAdsWatched});
}

void DailyAchievementsPopupMediator::Hide() {
  DailyAchievementsPopupView* view = View();
  if (view != nullptr) view->SetModel(nullptr);
  // With _model empty, OnOneSecondTick and RefreshProgress return at once, so neither touches the
  // popup after this point.
  _model.reset();
  if (_uiLinkManager != nullptr) _uiLinkManager->Unlink(UILinkKey::DailyGoButton);
  if (_timer != nullptr)
    _timer->ONE_SECOND_TICK.Remove({this, &DailyAchievementsPopupMediator::OnOneSecondTick});
  ReleaseRows();
  if (view != nullptr)
    for (DailyAchievementsGiftView* giftView : view->GiftViews())
      if (giftView != nullptr) giftView->SetModel(nullptr);
  _giftModels.clear();
  if (_adsManager != nullptr)
    _adsManager->REWARDED_ADS_WATCHED.Remove({this, &DailyAchievementsPopupMediator::OnRewardedAdsWatched});
  if (view != nullptr) view->INPUT_RECEIVED.Remove({this, &DailyAchievementsPopupMediator::OnInputReceived});
}

// The manager is used without a test: Show checks it before calling, and the collect and refresh
// handlers get here only after Row has returned a task.
void DailyAchievementsPopupMediator::BuildRows() {
  DailyAchievementsPopupView* view = View();
  DailyAchievementsModel* state = _dailyAchievementsManager->Model();
  if (view == nullptr || state == nullptr || _prefabManager == nullptr) return;
  // The template is kept in the field, so later builds and showings reuse it instead of asking the
  // prefab manager again.
  if (!_taskTemplate)
    _taskTemplate = _prefabManager->Get(std::string(kTaskView), true, PrefabPriority::Normal);
  if (!_taskTemplate || _taskTemplate->IsError()) {
    Log::Error(Channel::UI, "The daily-task row " + std::string(kTaskView) + " did not load");
    return;
  }
  for (size_t i = 0; i < state->Tasks.size(); ++i) {
    const DailyAchievementsTaskInfo* row = _dailyAchievementsManager->TaskInfo(*state->Tasks[i]);
    if (row == nullptr) continue;
    engine::GameObject* instance = _taskTemplate->Instantiate(view->TasksContainer());
    auto* rowView = instance != nullptr ? instance->GetComponent<DailyAchievementsPopupTaskView>() : nullptr;
    if (rowView == nullptr) {
      // An instance without the row component is destroyed at once, since ReleaseRows finds only
      // the rows entered in _liveTasksViews.
      if (instance != nullptr) _taskTemplate->Destroy(instance);
      continue;
    }
    if (i == 0 && _uiLinkManager != nullptr && !_uiLinkManager->Exists(UILinkKey::DailyGoButton) &&
        rowView->GoButton() != nullptr)
      _uiLinkManager->Link(UILinkKey::DailyGoButton, rowView->GoButton());
    auto model = std::make_shared<DailyAchievementsPopupTaskModel>();
    model->Info = *row;
    // This is the place in Tasks, not in _tasksViews, and the two differ once a task is skipped:
    // if task 1 of 3 has no info, the second view holds index 2.
    model->Index = static_cast<int>(i);
    model->Progress = state->Tasks[i]->Progress;
    model->Collected = state->Tasks[i]->RewardCollected;
    model->LocalizationTitle = Text(row->Title);
    model->LocalizationDescription = Text(row->Description);
    // Only a text with the placeholder is formatted; with a Goal of 5, {0} becomes 5.
    if (model->LocalizationDescription.find("{0}") != std::string::npos)
      model->LocalizationDescription =
          StringUtil::Format(model->LocalizationDescription, {std::to_string(row->Goal)});
    model->LocalizationCollect = Text(kCollect);
    model->LocalizationComplete = Text(kComplete);
    model->LocalizationGo = Text(kGo);
    rowView->SetModel(model);
    rowView->COLLECT.Add({this, &DailyAchievementsPopupMediator::OnCollect});
    rowView->UPDATE.Add({this, &DailyAchievementsPopupMediator::OnUpdate});
    rowView->GO.Add({this, &DailyAchievementsPopupMediator::OnGo});
    _tasksViews.push_back(rowView);
    _liveTasksViews.emplace_back(rowView);
    _tasksModels.push_back(model);
  }
}

// Goes through the weak references rather than _tasksViews, so rows the scene has already
// destroyed are skipped. A live row loses its handlers and model before its object is destroyed.
void DailyAchievementsPopupMediator::ReleaseRows() {
  // The test comes before the decrement, so 3 rows are visited as 2, 1, 0, and an empty list never
  // wraps the unsigned index.
  for (size_t i = _liveTasksViews.size(); i-- > 0;) {
    DailyAchievementsPopupTaskView* rowView = _liveTasksViews[i].Get();
    if (rowView == nullptr) continue;
    rowView->COLLECT.Remove({this, &DailyAchievementsPopupMediator::OnCollect});
    rowView->UPDATE.Remove({this, &DailyAchievementsPopupMediator::OnUpdate});
    rowView->GO.Remove({this, &DailyAchievementsPopupMediator::OnGo});
    rowView->SetModel(nullptr);
    if (_taskTemplate) _taskTemplate->Destroy(rowView->GetGameObject());
  }
  _tasksViews.clear();
  _liveTasksViews.clear();
  _tasksModels.clear();
}

void DailyAchievementsPopupMediator::RebuildRows() {
  ReleaseRows();
  BuildRows();
}

// _model exists only after Show has found the manager, which is why the manager is not tested
// here. The points are a plain field, so SetChanged has to follow to announce the new value.
void DailyAchievementsPopupMediator::RefreshProgress() {
  if (!_model || _dailyAchievementsManager->Model() == nullptr) return;
  _model->Progress = static_cast<float>(_dailyAchievementsManager->Model()->RewardsTotalProgress);
  _model->SetChanged();
}

void DailyAchievementsPopupMediator::OnCollect(int index) {
  const DailyAchievementsTaskInfo* found = Row(index);
  if (found == nullptr) return;
  // Copied, so the reward paid below does not depend on what the pointer refers to after
  // CollectReward has changed the task.
  const DailyAchievementsTaskInfo row = *found;
  const auto& task = _dailyAchievementsManager->Model()->Tasks[static_cast<size_t>(index)];
  // The state is checked again here, whatever the button showed, so a task pays only when its goal
  // is met and its reward is not yet taken.
  if (task->RewardCollected || !task->IsGoalAchieved(row)) return;
  // The task is marked and saved before its gems land, both in this call.
  _dailyAchievementsManager->CollectReward(index, row);
  if (_storageManager != nullptr && row.Reward > 0)
    _storageManager->FlyEntities({std::make_shared<Entity>(EntityType::Gems, row.Reward)});
  RebuildRows();
  RefreshProgress();
}

// Nothing is replaced yet: the index waits until the ad is reported as watched, and a later
// request overwrites it.
void DailyAchievementsPopupMediator::OnUpdate(int index) {
  _indexUpdate = index;
  if (_adsManager != nullptr) _adsManager->TryToShowRewarded(std::string(kRefreshPlacement));
}

void DailyAchievementsPopupMediator::OnRewardedAdsWatched(std::string placement) {
  // The event carries a placement name, so ads watched for other placements are ignored, as is a
  // report with no refresh waiting.
  if (placement != kRefreshPlacement || !_indexUpdate) return;
  const int index = *_indexUpdate;
  // Cleared before the update, so a second report for the same placement replaces nothing.
  _indexUpdate.reset();
  const DailyAchievementsTaskInfo* found = Row(index);
  if (found == nullptr) return;
  const DailyAchievementsTaskInfo row = *found;
  _dailyAchievementsManager->UpdateTask(index, row);
  RebuildRows();
}

// The popup is closed before the next window is asked for. For a task other than apples, a context
// without a LobbyManager leaves it at closing.
void DailyAchievementsPopupMediator::OnGo(DailyAchievementsTaskType type) {
  CloseThis();
  if (type == DailyAchievementsTaskType::CollectApples) {
    if (_windowManager != nullptr) _windowManager->Open(WindowPopUp::AppleTreePopup);
    return;
  }
  if (_context != nullptr && _context->Contains<LobbyManager>())
    _context->Get<LobbyManager>()->TryToOpenLevelStart(false);
}

void DailyAchievementsPopupMediator::OnInputReceived(DailyAchievementsInput input, const std::any&) {
  if (input != DailyAchievementsInput::CollectGiftInput || _dailyAchievementsManager == nullptr) return;
  if (!_dailyAchievementsManager->IsStagesComplete()) return;
  // CollectGift's success is read from GiftNumber: if it was 2 and is still 2, the popup stays
  // open.
  const int before = _dailyAchievementsManager->Model()->GiftNumber;
  _dailyAchievementsManager->CollectGift();
  if (_dailyAchievementsManager->Model()->GiftNumber == before) return;  // no prize: nothing changed
  RefreshProgress();
  CloseThis();
}

// Recomputes the remaining time from the manager on each tick instead of counting down, so a
// missed tick adds no drift.
void DailyAchievementsPopupMediator::OnOneSecondTick() {
  if (!_model) return;
  _model->TimerValue = _dailyAchievementsManager->TimeToNewTasks();
  _model->SetChanged();
}

}  // namespace game
