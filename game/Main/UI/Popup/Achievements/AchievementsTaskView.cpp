/*
 * Draws one achievement row from its model and reports clicks on its collect button through
 * COLLECT. Enabling the row adds the click listener and blanks the bar, stars and effects;
 * OnModelChanged then fills them, and disabling removes the listener again. _lastLevel outlives
 * single model changes, and comparing it with CountStars decides whether the trophy-up effects
 * play.
 */
#include "Main/UI/Popup/Achievements/AchievementsTaskView.h"

#include <string>

#include "Main/UI/ImageOverride.h"
#include "Main/UI/TextOverride.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"

namespace game {

namespace {

void Show(engine::GameObject* object, bool isShown) {
  if (object != nullptr) object->SetActive(isShown);
}

void Write(TextOverride* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

void AchievementsTaskView::DeclareFields(engine::FieldList& f) {
  f.Add("_titleText", &AchievementsTaskView::_titleText);
  f.Add("_descriptionText", &AchievementsTaskView::_descriptionText);
  f.Add("_progressText", &AchievementsTaskView::_progressText);
  f.Add("_collectText", &AchievementsTaskView::_collectText);
  f.Add("_completedText", &AchievementsTaskView::_completedText);
  f.Add("_gemsText", &AchievementsTaskView::_gemsText);
  f.Add("_collectButton", &AchievementsTaskView::_collectButton);
  f.Add("_trophyImage", &AchievementsTaskView::_trophyImage);
  f.Add("_stars", &AchievementsTaskView::_stars);
  f.Add("_progressBar", &AchievementsTaskView::_progressBar);
  f.Add("_progressGroup", &AchievementsTaskView::_progressGroup);
  f.Add("_collectRewardsGroup", &AchievementsTaskView::_collectRewardsGroup);
  f.Add("_rewardsGemsGroup", &AchievementsTaskView::_rewardsGemsGroup);
  f.Add("_completeMark", &AchievementsTaskView::_completeMark);
  f.Add("_endTaskGroup", &AchievementsTaskView::_endTaskGroup);
  f.Add("_trophyUpEffects", &AchievementsTaskView::_trophyUpEffects);
}

// An end of zero or less returns before the division. The casts keep the fraction: 3 of 4 gives
// 0.75, where integer division would give 0. The result is not clamped here, so 6 of 4 gives 1.5.
float AchievementsTaskView::BarValue(int current, int end) {
  if (end <= 0) return 1.0f;
  return static_cast<float>(current) / static_cast<float>(end);
}

// Counts by the Interactable flag, which OnModelChanged uses as a star's lit state.
int AchievementsTaskView::LitStars() const {
  int lit = 0;
  for (engine::Toggle* star : _stars)
    if (star != nullptr && star->Interactable()) ++lit;
  return lit;
}

void AchievementsTaskView::OnComponentEnabled() {
  BehaviourWithModel::OnComponentEnabled();
  // The listener reads Model() at the click, so a row that was given another model reports the new
  // one.
  if (_collectButton != nullptr)
    _collectButton->OnClick().AddListener([this] { COLLECT.Invoke(Model()); }, this);
  if (_progressBar != nullptr) _progressBar->SetValue(0.0f);
  for (engine::Toggle* star : _stars)
    if (star != nullptr) star->SetInteractable(false);
  for (engine::GameObject* effect : _trophyUpEffects) Show(effect, false);
}

void AchievementsTaskView::OnComponentDisabled() {
  // Without this, enabling the row again would add a second listener and one click would raise
  // COLLECT twice.
  if (_collectButton != nullptr) _collectButton->OnClick().RemoveAllListeners();
  engine::Tweens::Kill(engine::TweenId(GetTransform()));
  BehaviourWithModel::OnComponentDisabled();
}

void AchievementsTaskView::OnModelChanged(AchievementsTaskModel* model) {
  const std::string end = std::to_string(model->ProgressEndValue);
  Write(_titleText, model->LocalizationTitle);
  Write(_descriptionText, StringUtil::Format(model->LocalizationDescription, {end}));
  Write(_progressText,
        StringUtil::Format(kPatternProgress, {std::to_string(model->ProgressCurrentValue), end}));
  Write(_collectText, model->LocalizationCollect);
  Write(_completedText, model->LocalizationComplete);
  Write(_gemsText, StringUtil::Format(kPatternCountGems, {std::to_string(model->CountGems)}));
  if (_trophyImage != nullptr) _trophyImage->SetAsyncSprite(model->TrophyIcon);
  if (_progressBar != nullptr)
    _progressBar->SetValue(BarValue(model->ProgressCurrentValue, model->ProgressEndValue));
  // The index is cast to int so the comparison stays signed: CountStars 2 lights stars 0 and 1,
  // and zero or a negative count lights none.
  for (size_t i = 0; i < _stars.size(); ++i)
    if (_stars[i] != nullptr) _stars[i]->SetInteractable(static_cast<int>(i) < model->CountStars);
  // An open step shows progress and gems, a reached one the collect group and gems, and a finished
  // achievement the complete mark. The progress group follows IsStepReached alone, so a finished
  // achievement hides it only if that flag is set too.
  Show(_progressGroup, !model->IsStepReached);
  Show(_collectRewardsGroup, model->IsStepReached && !model->IsStepEnded);
  Show(_rewardsGemsGroup, !model->IsStepEnded);
  Show(_endTaskGroup, !model->IsStepEnded);
  Show(_completeMark, model->IsStepEnded);
  // Plays only on a rise: with _lastLevel 1, a CountStars of 2 plays the effects and stores 2, and
  // a further change with 2 stars plays nothing. InitLastLevel has to run before the first model
  // is set, or stars already earned count as new.
  if (model->CountStars > _lastLevel) {
    _lastLevel = model->CountStars;
    ++_trophyUpReplays;
    for (engine::GameObject* effect : _trophyUpEffects) {
      // Switched off first, so an effect still active from an earlier star is activated afresh.
      Show(effect, false);
      Show(effect, true);
    }
  }
}

}  // namespace game

PD_COMPONENT(game::AchievementsTaskView, "AchievementsTaskView")
