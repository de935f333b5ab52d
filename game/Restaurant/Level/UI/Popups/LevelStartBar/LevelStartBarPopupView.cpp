/*
 * Shows the goals and runs the panel's animation in two stages. OnModelChanged fills texts and
 * sprites; OnWindowShowed blanks the panel, fades and unfolds it, and its completion calls
 * ShowAllAnimations, which brings in the main goal and finally hides the icons. The tweens share
 * the view as their id, so a restart or a switch-off stops both stages together. Widgets are
 * checked before use, so a template may leave some out.
 */
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupView.h"

#include <string>

#include "Main/UI/ImageOverride.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartWindowPopupAnimator.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// Fill("{0} {1}", "Time", "60") gives "Time 60". The pattern must hold both marks: a missing one
// makes find return npos and replace throw. The second search also sees the text just inserted, so
// a "{1}" inside the first value would be filled instead.
std::string Fill(std::string pattern, const std::string& first, const std::string& second) {
  pattern.replace(pattern.find("{0}"), 3, first);
  pattern.replace(pattern.find("{1}"), 3, second);
  return pattern;
}

void SetAlpha(engine::CanvasGroup* group, float alpha) {
  if (engine::Object::IsAlive(group)) group->SetAlpha(alpha);
}

}  // namespace

void LevelStartBarPopupView::DeclareFields(engine::FieldList& f) {
  WindowView::DeclareFields(f);
  f.Add("_goItem", &LevelStartBarPopupView::_goItem);
  f.Add("_goItemMainText", &LevelStartBarPopupView::_goItemMainText);
  f.Add("_goItemMainImage", &LevelStartBarPopupView::_goItemMainImage);
  f.Add("_goItemDurationText", &LevelStartBarPopupView::_goItemDurationText);
  f.Add("_goItemSecondaryText", &LevelStartBarPopupView::_goItemSecondaryText);
  f.Add("_secondaryGoalHolder", &LevelStartBarPopupView::_secondaryGoalHolder);
  f.Add("_imageMainGoal", &LevelStartBarPopupView::_imageMainGoal);
  f.Add("_imageDurationGoal", &LevelStartBarPopupView::_imageDurationGoal);
  f.Add("_imageSecondaryGoal", &LevelStartBarPopupView::_imageSecondaryGoal);
  f.Add("_textMainGoal", &LevelStartBarPopupView::_textMainGoal);
  f.Add("_textDurationGoal", &LevelStartBarPopupView::_textDurationGoal);
  f.Add("_textSecondaryGoal", &LevelStartBarPopupView::_textSecondaryGoal);
}

std::unique_ptr<WindowPopupAnimator> LevelStartBarPopupView::CreateAnimator() {
  // Replaces the usual window animation with the bar's vertical one and gives it the widgets that
  // slide.
  return std::make_unique<LevelStartWindowPopupAnimator>(this, this, _moveableObjects);
}

void LevelStartBarPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  SetActiveImages(true);
}

void LevelStartBarPopupView::OnComponentDisabled() {
  BaseWindowViewWithModel::OnComponentDisabled();
  // The running tweens hold callbacks on this view, so they are stopped when it is switched off.
  engine::Tweens::Kill(this);
}

// Switches the image components and not their objects, so the goal texts stay visible while the
// icons are hidden.
void LevelStartBarPopupView::SetActiveImages(bool active) {
  for (ImageOverride* image : {_imageMainGoal, _imageDurationGoal, _imageSecondaryGoal})
    if (engine::Object::IsAlive(image)) image->SetEnabled(active);
}

void LevelStartBarPopupView::OnModelChanged(LevelStartBarModel* model) {
  // The icon's object follows the text and the holder below follows the flag; the mediator sets
  // both in the same branch.
  if (engine::Object::IsAlive(_imageSecondaryGoal))
    _imageSecondaryGoal->GetGameObject()->SetActive(!model->SecondaryGoalText.empty());
  // A coin goal shows the current coins sprite in place of the general goal sprite.
  if (engine::Object::IsAlive(_imageMainGoal))
    _imageMainGoal->SetAsyncSprite(model->IsMainGoalCoins ? model->CoinsSprite : model->MainGoalSprite);
  if (engine::Object::IsAlive(_imageDurationGoal)) _imageDurationGoal->SetAsyncSprite(model->DurationGoalSprite);
  if (engine::Object::IsAlive(_imageSecondaryGoal))
    _imageSecondaryGoal->SetAsyncSprite(model->SecondaryGoalSprite);
  if (engine::Object::IsAlive(_secondaryGoalHolder)) _secondaryGoalHolder->SetActive(model->HasSecondaryGoal);
  // The colour tag opens after the label, so with "Coins" and 500 only the 500 is tinted.
  if (engine::Object::IsAlive(_textMainGoal))
    _textMainGoal->SetText(Fill(kPatternMain, model->MainGoalText, std::to_string(model->MainValue)));
  if (engine::Object::IsAlive(_textDurationGoal))
    _textDurationGoal->SetText(Fill(kPatternDuration, model->DurationGoalText, std::to_string(model->DurationValue)));
  if (engine::Object::IsAlive(_textSecondaryGoal)) _textSecondaryGoal->SetText(model->SecondaryGoalText);
}

// Ignores which window opened. Everything is set to its hidden state first, so a restart in the
// middle of the animation begins from the same picture as the first run.
void LevelStartBarPopupView::OnWindowShowed(WindowPopUp) {
  SetAlpha(_goItem, 0);
  SetAlpha(_goItemMainText, 0);
  SetAlpha(_goItemMainImage, 0);
  DeactivateAllImages();
  engine::Tweens::Kill(this);
  // Without the panel there is no fade to complete, so the second stage does not start and the
  // icons stay hidden.
  if (!engine::Object::IsAlive(_goItem)) return;
  engine::UiTweens::Fade(_goItem, 1.0f, kTime).SetId(this).OnComplete([this] { ShowAllAnimations(); });
  engine::Transform* panel = _goItem->GetTransform();
  // Only y starts at 0, so the panel opens along its height at full width.
  panel->SetLocalScale(engine::Vector3(1, 0, 1));
  engine::TransformTweens::Scale(panel, engine::Vector3::One(), kTime).SetId(this);
}

void LevelStartBarPopupView::ShowAllAnimations() {
  // The icons were switched off at the restart and come back only now that the panel is fully
  // faded in.
  SetActiveImages(true);
  if (engine::Object::IsAlive(_goItemMainImage)) engine::UiTweens::Fade(_goItemMainImage, 1.0f, kMainGoalFade).SetId(this);
  if (engine::Object::IsAlive(_goItemMainText)) engine::UiTweens::Fade(_goItemMainText, 1.0f, kMainGoalFade).SetId(this);
  if (engine::Object::IsAlive(_imageMainGoal)) {
    // Two yoyo loops tilt the icon by 17 degrees and bring it back.
    engine::TransformTweens::LocalRotate(_imageMainGoal->GetTransform(), engine::Vector3(0, 0, -kRotation), kTime)
        .SetLoops(kDoubleLoop, engine::LoopType::Yoyo)
        .SetId(this);
  }
  if (engine::Object::IsAlive(_textMainGoal)) {
    engine::Transform* text = _textMainGoal->GetTransform();
    // A restart can stop the pulse halfway; without this the next one would start from, and return
    // to, an enlarged text.
    text->SetLocalScale(engine::Vector3::One());
    // kHideGoalIconsDelay is the length of one loop: the text grows to 1.15 and shrinks back in 2
    // x 1.4 = 2.8 s. The icons are then hidden, about 3.5 s after the restart counting the 0.7 s
    // fade. Without a main text this step is left to the mediator.
    engine::TransformTweens::Scale(text, kScale, kHideGoalIconsDelay)
        .SetLoops(kDoubleLoop, engine::LoopType::Yoyo)
        .SetId(this)
        .OnComplete([this] { DeactivateAllImages(); });
  }
}

}  // namespace game

PD_COMPONENT(game::LevelStartBarPopupView, "LevelStartBarPopupView")
