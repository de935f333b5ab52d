/*
 * Shows the goal model and animates it. Icons are set once per applied model, duration and warning
 * are written on each change, and a main goal count that has not fallen waits in _timerDelayer for
 * kFlyDuration. FixedUpdate ticks that delay and slides the slider toward _factor. Pulses carry a
 * transform as their id and the count-up carries the view, so the count-up can be killed alone.
 * The pulse methods first call CompleteTweens and ResetTween, so they start from scale 1.
 */
#include "Restaurant/Level/UI/Huds/Level/LevelHudView.h"

#include <algorithm>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/UI/ImageOverride.h"
#include "Main/Utils/TweenRecipes.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// A missing or destroyed component gives the default vector, so callers need no check of their
// own.
engine::Vector3 PositionOf(const engine::Component* component) {
  return engine::Object::IsAlive(component) ? component->GetTransform()->Position() : engine::Vector3();
}

void SetText(engine::Text* text, const std::string& value) {
  if (engine::Object::IsAlive(text)) text->SetText(value);
}

}  // namespace

void LevelHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_imgDurationObjectives", &LevelHudView::_imgDurationObjectives);
  f.Add("_txtDurationObjective", &LevelHudView::_txtDurationObjective);
  f.Add("_imgMainGoal", &LevelHudView::_imgMainGoal);
  f.Add("_txtMainGoal", &LevelHudView::_txtMainGoal);
  f.Add("_sliderProgressMainGoal", &LevelHudView::_sliderProgressMainGoal);
  f.Add("_imgTimeScaleEffect", &LevelHudView::_imgTimeScaleEffect);
  f.Add("_imgSecondaryGoal", &LevelHudView::_imgSecondaryGoal);
  f.Add("_txtHurryUp", &LevelHudView::_txtHurryUp);
  f.Add("_harryUpGo", &LevelHudView::_harryUpGo);
  f.Add("_mainGoalHitEffect", &LevelHudView::_mainGoalHitEffect);
}

// All duration images get the sprite, but the first one stands for them in positions, pulses and
// the goal rectangle.
ImageOverride* LevelHudView::DurationObjectiveIcon() const {
  return _imgDurationObjectives.empty() ? nullptr : _imgDurationObjectives.front();
}

engine::Vector3 LevelHudView::MainGoalPosition() const {
  return PositionOf(_imgMainGoal);
}
engine::Vector3 LevelHudView::DurationPosition() const {
  return PositionOf(DurationObjectiveIcon());
}
engine::Vector3 LevelHudView::SecondaryGoalPosition() const {
  return PositionOf(_imgSecondaryGoal);
}

void LevelHudView::OnComponentEnabled() {
  ImageOverride* icon = DurationObjectiveIcon();
  _goalRectTransform = icon != nullptr ? dynamic_cast<engine::RectTransform*>(icon->GetTransform()) : nullptr;
  // The goal elements stay off until SetActiveOnStart or SetActive switches them on.
  SetActiveImages(false);
}

void LevelHudView::OnComponentDisabled() {
  CompleteTweens();
}

void LevelHudView::SetActiveImages(bool active) {
  // The objects, not the images: an image switches itself on when its sprite arrives.
  for (engine::Component* part : std::initializer_list<engine::Component*>{
           DurationObjectiveIcon(), _imgMainGoal, _imgSecondaryGoal, _txtDurationObjective})
    if (engine::Object::IsAlive(part)) part->GetGameObject()->SetActive(active);
}

void LevelHudView::OnApplyModel(LevelHudModel* model) {
  BaseHudWithModel::OnApplyModel(model);
  // A goal update still waiting belongs to the previous model and would write its numbers over the
  // new ones.
  _timerDelayer.Reset();
  _progress = 0;
  _factor = 0;
  _warnedFullTarget = false;
  if (engine::Object::IsAlive(_sliderProgressMainGoal)) _sliderProgressMainGoal->SetValueWithoutNotify(0);
  if (engine::Object::IsAlive(_imgTimeScaleEffect)) _imgTimeScaleEffect->SetColor(_invisibleTimeScaleEffect);
  // Taking the model away still resets the slider and the blink above; the icons keep their last
  // sprites.
  if (model == nullptr) return;
  if (engine::Object::IsAlive(_imgMainGoal)) _imgMainGoal->SetAsyncSprite(model->IsCoins ? model->CoinsIcon : model->IconMainGoal);
  for (ImageOverride* image : _imgDurationObjectives)
    if (engine::Object::IsAlive(image)) image->SetAsyncSprite(model->IconDurationObjective);
  if (engine::Object::IsAlive(_imgSecondaryGoal)) _imgSecondaryGoal->SetAsyncSprite(model->IconSecondaryGoal);
}

void LevelHudView::OnModelChanged(LevelHudModel* model) {
  SetText(_txtDurationObjective, std::to_string(model->DurationObjective));
  const int current = model->ProgressMainGoal;
  const int max = model->MaxProgressMainGoal;
  // A fall, such as a restart from 7 to 0, shows at once. The waiting updates are dropped first,
  // or an older, higher count would come back a moment later.
  if (current < _progress) {
    _timerDelayer.Reset();
    OnMainGoalChanged(current, max);
  } else {
    // Going from 3 to 4 keeps "3" on screen while the icon flies. Current and max are captured by
    // value, so each waiting update shows the count of its own change.
    _timerDelayer.DelayAction(kFlyDuration, [this, current, max] { OnMainGoalChanged(current, max); });
  }
  _progress = current;
  SetText(_txtHurryUp, model->WarningMessage);
  if (engine::Object::IsAlive(_harryUpGo)) _harryUpGo->SetActive(!model->WarningMessage.empty());
}

void LevelHudView::OnMainGoalChanged(int current, int max) {
  if (max > 0) {
    // 3 of 12 gives 0.25 and the text "3/12". The factor may pass 1, and FixedUpdate caps it for
    // the slider.
    _factor = static_cast<float>(current) / static_cast<float>(max);
  } else {
    // A target of nothing is reached at once.
    if (!_warnedFullTarget)
      Log::Warning(Channel::Restaurant, "The level's main goal target is " + std::to_string(max) +
                                            ": the goal slider shows full");
    // Set so that the log gets one warning per applied model, not one per change.
    _warnedFullTarget = true;
    _factor = 1;
  }
  SetText(_txtMainGoal, std::to_string(current) + "/" + std::to_string(max));
}

void LevelHudView::FixedUpdate() {
  // Ticked before the slider check, so the goal text still updates in a template without a slider.
  _timerDelayer.Tick();
  if (!engine::Object::IsAlive(_sliderProgressMainGoal)) return;
  const float value = _sliderProgressMainGoal->Value();
  const float step = engine::Time::FixedDeltaTime() * kLerpFactor;
  const float target = std::min(_factor, 1.0f);
  // Within one step the slider lands exactly on the target; stepping on would swing it around the
  // target for ever.
  if (std::abs(target - value) <= step) {
    _sliderProgressMainGoal->SetValueWithoutNotify(target);
  } else {
    _sliderProgressMainGoal->SetValueWithoutNotify(value + (target > value ? step : -step));
  }
}

void LevelHudView::Jelly(engine::Transform* transform) {
  if (transform == nullptr) return;
  // Tagged with its own transform, which is how CompleteTweens finds it.
  TweenRecipes::JellyYoyo(transform, kMultiplyOut, kMultiplyIn, kTime).SetId(transform);
}

void LevelHudView::CompleteTweens() {
  for (engine::Component* part : std::initializer_list<engine::Component*>{DurationObjectiveIcon(), _imgMainGoal,
                                                                          _txtDurationObjective})
    if (engine::Object::IsAlive(part)) engine::Tweens::Complete(part->GetTransform());
  // This finishes a running count-up and fires its completion event, so the added value is still
  // paid out.
  engine::Tweens::Complete(this);
  if (engine::Object::IsAlive(_imgTimeScaleEffect)) _imgTimeScaleEffect->SetColor(_invisibleTimeScaleEffect);
}

// Kill, unlike Complete, fires no completion event, so nothing is added. It also leaves the scales
// where they were, hence the reset.
void LevelHudView::KillAddDurationValueAnimation() {
  engine::Tweens::Kill(this);
  ResetTween();
}

void LevelHudView::ResetTween() {
  for (engine::Component* part : std::initializer_list<engine::Component*>{DurationObjectiveIcon(),
                                                                          _txtDurationObjective, _imgMainGoal})
    if (engine::Object::IsAlive(part)) part->GetTransform()->SetLocalScale(engine::Vector3::One());
}

void LevelHudView::ScaleTime() {
  CompleteTweens();
  ResetTween();
  ImageOverride* icon = DurationObjectiveIcon();
  if (engine::Object::IsAlive(icon)) Jelly(icon->GetTransform());
  if (engine::Object::IsAlive(_imgTimeScaleEffect) && engine::Object::IsAlive(icon)) {
    _imgTimeScaleEffect->SetColor(_invisibleTimeScaleEffect);
    // The blink takes the icon's transform as its id, so completing the icon's tweens ends it too.
    TweenRecipes::ColorBlink(_imgTimeScaleEffect, _visibleTimeScaleEffect, kTime, 0.33f).SetId(icon->GetTransform());
  }
  if (engine::Object::IsAlive(_txtDurationObjective)) Jelly(_txtDurationObjective->GetTransform());
}

void LevelHudView::SetActive() {
  CompleteTweens();
  ResetTween();
  const bool hitEffect = engine::Object::IsAlive(_mainGoalHitEffect);
  // Only the emission stops: particles already in the air live on while Play below starts the next
  // burst.
  if (hitEffect) _mainGoalHitEffect->Stop(true, engine::ParticleStopBehavior::StopEmitting);
  SetActiveImages(true);
  if (engine::Object::IsAlive(_imgMainGoal)) Jelly(_imgMainGoal->GetTransform());
  if (hitEffect) _mainGoalHitEffect->Play(true);
}

// The first reveal: unlike SetActive it also pulses the duration icon and plays no hit effect.
void LevelHudView::SetActiveOnStart() {
  CompleteTweens();
  ResetTween();
  SetActiveImages(true);
  if (ImageOverride* icon = DurationObjectiveIcon(); engine::Object::IsAlive(icon)) Jelly(icon->GetTransform());
  if (engine::Object::IsAlive(_imgMainGoal)) Jelly(_imgMainGoal->GetTransform());
}

// Counts the added amount up from 0 in the duration text: a pause, an icon pulse, the steps, then
// a second pulse. The whole is one sequence, so it completes or dies as a unit.
void LevelHudView::StartAddDurationValueAnimation(int addValue) {
  // Splits only when nothing is left over, so the steps add up to addValue exactly. If the step
  // count were 5, 15 would run as five steps of 3 and 7 as a single step of 7.
  const int steps = addValue % kDefaultAddValueStepsCount == 0 ? kDefaultAddValueStepsCount : 1;
  const int stepValue = addValue / steps;
  ImageOverride* icon = DurationObjectiveIcon();
  engine::Transform* iconTransform = engine::Object::IsAlive(icon) ? icon->GetTransform() : nullptr;
  engine::Transform* text = engine::Object::IsAlive(_txtDurationObjective) ? _txtDurationObjective->GetTransform() : nullptr;
  const float interval = kAddSecondsScaleTimeInterval;
  // Shared, because the callbacks run after this method has returned and must all add to the same
  // number.
  auto shown = std::make_shared<int>(0);
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.AppendInterval(interval);
  // Captures locals by reference, which holds because it is called only inside this method.
  // Without an icon it waits two intervals, the length of the two yoyo loops, so the timing stays
  // the same.
  auto pulse = [&] {
    if (iconTransform != nullptr) {
      sequence.Append(engine::TransformTweens::Scale(iconTransform, kAddSecondsSecondScale, interval)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(2, engine::LoopType::Yoyo));
    } else {
      sequence.AppendInterval(interval * 2);
    }
  };
  pulse();
  for (int i = 0; i < steps; ++i) {
    if (text != nullptr) {
      sequence.Append(engine::TransformTweens::Scale(text, kAddSecondsFirstScale, interval).SetEase(engine::Ease::OutSine))
          .Append(engine::TransformTweens::Scale(text, kAddSecondsSecondScale, interval).SetEase(engine::Ease::InOutSine))
          .Append(engine::TransformTweens::Scale(text, 1.0f, interval).SetEase(engine::Ease::InSine));
    } else {
      // Stands in for the three text tweens, so the steps and their sounds keep their pace without
      // a text.
      sequence.AppendInterval(interval * 3);
    }
    // The number changes after the text is back at scale 1, and the event lets the mediator play a
    // sound for the step.
    sequence.AppendCallback([this, shown, stepValue] {
      *shown += stepValue;
      SetText(_txtDurationObjective, std::to_string(*shown));
      ADD_DURATION_PART.Invoke();
    });
  }
  pulse();
  // The id is what lets CompleteTweens finish the sequence and KillAddDurationValueAnimation drop
  // it. The event carries the whole addValue once, whatever the number of steps.
  sequence.SetId(this).OnComplete([this, addValue] { ADD_DURATION_VALUE_ANIMATION_COMPLETE.Invoke(addValue); });
}

}  // namespace game

// Registers the view under the name "ComboHudView" has in its own file's counterpart: here
// "LevelHudView".
PD_COMPONENT(game::LevelHudView, "LevelHudView")
