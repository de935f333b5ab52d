/*
 * Draws one daily task and reports its three buttons through GO, COLLECT and UPDATE. Listeners are
 * added when the row is enabled and removed when it is disabled. OnModelChanged works out from
 * progress, goal and the collected flag which of three states the task is in, and shows the
 * matching buttons and marks.
 */
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupTaskView.h"

#include <string>

#include "Main/UI/Popup/Achievements/AchievementsTaskView.h"
#include "Main/UI/TextOverride.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"

namespace game {

namespace {

void Show(engine::GameObject* object, bool isShown) {
  if (object != nullptr) object->SetActive(isShown);
}

// Switches the button's whole object, so a hidden button disappears instead of staying visible but
// inactive.
void Show(engine::Button* button, bool isShown) {
  if (button != nullptr) button->GetGameObject()->SetActive(isShown);
}

void Write(TextOverride* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

void DailyAchievementsPopupTaskView::DeclareFields(engine::FieldList& f) {
  f.Add("_titleText", &DailyAchievementsPopupTaskView::_titleText);
  f.Add("_descriptionText", &DailyAchievementsPopupTaskView::_descriptionText);
  f.Add("_progressText", &DailyAchievementsPopupTaskView::_progressText);
  f.Add("_collectText", &DailyAchievementsPopupTaskView::_collectText);
  f.Add("_goText", &DailyAchievementsPopupTaskView::_goText);
  f.Add("_completeText", &DailyAchievementsPopupTaskView::_completeText);
  f.Add("_rewardText", &DailyAchievementsPopupTaskView::_rewardText);
  f.Add("_progressBar", &DailyAchievementsPopupTaskView::_progressBar);
  f.Add("_completeGroup", &DailyAchievementsPopupTaskView::_completeGroup);
  f.Add("_checkMark", &DailyAchievementsPopupTaskView::_checkMark);
  f.Add("_goButton", &DailyAchievementsPopupTaskView::_goButton);
  f.Add("_collectButton", &DailyAchievementsPopupTaskView::_collectButton);
  f.Add("_refreshButton", &DailyAchievementsPopupTaskView::_refreshButton);
}

void DailyAchievementsPopupTaskView::OnComponentEnabled() {
  BehaviourWithModel::OnComponentEnabled();
  // Empties the bar, so a row enabled again does not start from its last value.
  if (_progressBar != nullptr) _progressBar->SetValue(0.0f);
  if (_goButton != nullptr)
    _goButton->OnClick().AddListener(
        [this] {
          // The model is read at the click and may be null by then, because the popup detaches it
          // before it destroys the row. GO passes the task's type, while the other two events pass
          // its list index.
          if (Model() != nullptr) GO.Invoke(Model()->Info.TaskType);
        },
        this);
  if (_collectButton != nullptr)
    _collectButton->OnClick().AddListener(
        [this] {
          if (Model() != nullptr) COLLECT.Invoke(Model()->Index);
        },
        this);
  if (_refreshButton != nullptr)
    _refreshButton->OnClick().AddListener(
        [this] {
          if (Model() != nullptr) UPDATE.Invoke(Model()->Index);
        },
        this);
}

void DailyAchievementsPopupTaskView::OnComponentDisabled() {
  // Stops tweens registered under the row's transform, so none goes on working on a disabled row.
  engine::Tweens::Kill(engine::TweenId(GetTransform()));
  // Clears the listeners of all three buttons; left in place, they would double when the row is
  // enabled again, and one click would raise its event twice.
  for (engine::Button* button : {_goButton, _collectButton, _refreshButton})
    if (button != nullptr) button->OnClick().RemoveAllListeners();
  BehaviourWithModel::OnComponentDisabled();
}

void DailyAchievementsPopupTaskView::OnModelChanged(DailyAchievementsPopupTaskModel* model) {
  const int goal = model->Info.Goal;
  // Reaching the goal exactly is enough: 5 of 5 counts, and so does anything above it.
  const bool isReached = model->Progress >= goal;
  Write(_titleText, model->LocalizationTitle);
  Write(_descriptionText, model->LocalizationDescription);
  Write(_collectText, model->LocalizationCollect);
  Write(_goText, model->LocalizationGo);
  Write(_completeText, model->LocalizationComplete);
  Write(_progressText,
        StringUtil::Format(kPatternProgress, {std::to_string(model->Progress), std::to_string(goal)}));
  Write(_rewardText, std::to_string(model->Info.Reward));
  // The reward amount gives way to the check mark and complete group once it has been taken.
  if (_rewardText != nullptr) _rewardText->GetGameObject()->SetActive(!model->Collected);
  Show(_checkMark, model->Collected);
  Show(_completeGroup, model->Collected);
  // At most one set of buttons is visible: 3 of 5 shows refresh and go, 5 of 5 shows collect
  // alone, and a collected task shows none, whatever its progress.
  Show(_collectButton, isReached && !model->Collected);
  Show(_refreshButton, !isReached && !model->Collected);
  Show(_goButton, !isReached && !model->Collected);
  // Shares the achievements row's calculation, so 3 of 5 fills the bar to 0.6 and a goal of 0
  // draws it full.
  if (_progressBar != nullptr) _progressBar->SetValue(AchievementsTaskView::BarValue(model->Progress, goal));
}

}  // namespace game

PD_COMPONENT(game::DailyAchievementsPopupTaskView, "DailyAchievementsPopupTaskView")
