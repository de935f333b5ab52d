/*
 * Draws the level start popup from its model and turns button clicks into inputs. Awake records
 * where two goal icons rest, enabling shrinks the booster slots to nothing and attaches the fixed
 * buttons, and each model change then redraws the design, the goals and the slots in that order.
 * The goal and slot buttons are bound during that redraw, so they send nothing before it. Tweens
 * are grouped by id, the view's transform for the slots and the address of `_starsTweens` for the
 * star, and the disabling and resuming code relies on these same ids.
 */
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartPopupView.h"

#include <string>

#include "Main/UI/BadgeView.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Main/Utils/TweenRecipes.h"
#include "Restaurant/Level/UI/Popups/LevelStart/JarView.h"
#include "engine/Render/Material.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// Template references may be absent, so this helper and the next one turn a missing or destroyed
// target into no action and callers needn't check first.
void SetActive(engine::GameObject* object, bool active) {
  if (engine::Object::IsAlive(object)) object->SetActive(active);
}

void SetText(engine::Text* text, const std::string& value) {
  if (engine::Object::IsAlive(text)) text->SetText(value);
}

// Gives the position from `Position()`, not the local one used for moving the goal icons. A
// missing component yields a default vector, which the caller can't tell from a real position
// there.
engine::Vector3 PositionOf(const engine::Component* component) {
  return engine::Object::IsAlive(component) ? component->GetTransform()->Position() : engine::Vector3();
}

}  // namespace

// The strings are lookup names separate from the C++ names, and some lack the leading underscore
// (`Boosters` goes with `_boosters`). Renaming a member therefore doesn't call for a new string.
void LevelStartPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("Boosters", &LevelStartPopupView::_boosters);
  f.Add("ImgBadgeNotification", &LevelStartPopupView::_imgBadgeNotification);
  f.Add("JarButtons", &LevelStartPopupView::_jarButtons);
  f.Add("ButtonDurationObjective", &LevelStartPopupView::_buttonDurationObjective);
  f.Add("ButtonMainGoal", &LevelStartPopupView::_buttonMainGoal);
  f.Add("ButtonSecondaryGoal", &LevelStartPopupView::_buttonSecondaryGoal);
  f.Add("_playBtn", &LevelStartPopupView::_playBtn);
  f.Add("_upgradeShopBtn", &LevelStartPopupView::_upgradeShopBtn);
  f.Add("_upgradeButtonHolder", &LevelStartPopupView::_upgradeButtonHolder);
  f.Add("_countMainObjectiveText", &LevelStartPopupView::_countMainObjectiveText);
  f.Add("_selectBoosterText", &LevelStartPopupView::_selectBoosterText);
  f.Add("_playText", &LevelStartPopupView::_playText);
  f.Add("_upgradeText", &LevelStartPopupView::_upgradeText);
  f.Add("_levelText", &LevelStartPopupView::_levelText);
  f.Add("_durationValueText", &LevelStartPopupView::_durationValueText);
  f.Add("_txtBoxUpgradeNotification", &LevelStartPopupView::_txtBoxUpgradeNotification);
  f.Add("_txtRecommends", &LevelStartPopupView::_txtRecommends);
  f.Add("_txtContinue", &LevelStartPopupView::_txtContinue);
  f.Add("_imgDurationObjective", &LevelStartPopupView::_imgDurationObjective);
  f.Add("_imgMainGoal", &LevelStartPopupView::_imgMainGoal);
  f.Add("_imgSecondaryGoal", &LevelStartPopupView::_imgSecondaryGoal);
  f.Add("_boosterPackBtn", &LevelStartPopupView::_boosterPackBtn);
  f.Add("_starsImages", &LevelStartPopupView::_starsImages);
  f.Add("_levelProgressSlider", &LevelStartPopupView::_levelProgressSlider);
  f.Add("_jarViews", &LevelStartPopupView::_jarViews);
  f.Add("_btnContinue", &LevelStartPopupView::_btnContinue);
  f.Add("_mainPosition", &LevelStartPopupView::_mainPosition);
  f.Add("_secondPosition", &LevelStartPopupView::_secondPosition);
  f.Add("_timeToUpgrade", &LevelStartPopupView::_timeToUpgrade);
  f.Add("_blinkMaterial", &LevelStartPopupView::_blinkMaterial);
  f.Add("_upgradeShopImg", &LevelStartPopupView::_upgradeShopImg);
  f.Add("_liveOpsContainerRight", &LevelStartPopupView::_liveOpsContainerRight);
  f.Add("_backgroundImage", &LevelStartPopupView::_backgroundImage);
  f.Add("_backgroundImageSprites", &LevelStartPopupView::_backgroundImageSprites);
  f.Add("_titleBgSprites", &LevelStartPopupView::_titleBgSprites);
  f.Add("_starSprites", &LevelStartPopupView::_starSprites);
}

engine::Transform* LevelStartPopupView::LiveOpsContainerRight() const {
  // Falls back to the view's own transform, so live-ops views still get a parent when the template
  // has no container.
  return _liveOpsContainerRight != nullptr ? _liveOpsContainerRight : GetTransform();
}

engine::Transform* LevelStartPopupView::Jar2View() const {
  // Index 1 is the second jar. With fewer than two jars, or a destroyed one, the result is null
  // and callers must allow for it.
  return _jarViews.size() > 1 && engine::Object::IsAlive(_jarViews[1]) ? _jarViews[1]->GetTransform() : nullptr;
}

engine::Vector3 LevelStartPopupView::PositionDurationObjective() const {
  return PositionOf(_buttonDurationObjective);
}
engine::Vector3 LevelStartPopupView::PositionMainGoal() const {
  return PositionOf(_buttonMainGoal);
}
engine::Vector3 LevelStartPopupView::PositionSecondaryGoal() const {
  return PositionOf(_buttonSecondaryGoal);
}

void LevelStartPopupView::Awake() {
  BaseWindowViewWithModel::Awake();
  // The rest positions have to be taken before `SetGoals` moves the icons to the anchors. Read
  // later, they could hold an anchor position, and the layout with a secondary goal could not be
  // restored.
  if (_imgDurationObjective != nullptr) _startDurationPosition = _imgDurationObjective->GetTransform()->LocalPosition();
  if (_imgMainGoal != nullptr) _startMainPosition = _imgMainGoal->GetTransform()->LocalPosition();
}

void LevelStartPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_playBtn, LevelStartInput::PlayClicked);
  AddListener(_upgradeShopBtn, LevelStartInput::UpgradeShopClicked);
  AddListener(_boosterPackBtn, LevelStartInput::BoosterPackClicked);
  AddListener(_btnContinue, LevelStartInput::RestartLevel);
  for (size_t i = 0; i < _jarButtons.size(); ++i)
    AddListener(_jarButtons[i], LevelStartInput::JarClicked, static_cast<int>(i));
  // Zero scale is the starting point of the pop-in that `SetBoosters` plays. Without it the slots
  // would already be full size and the tween would show nothing.
  for (SelectBoosterView* slot : _boosters)
    if (engine::Object::IsAlive(slot)) slot->GetTransform()->SetLocalScale(engine::Vector3::Zero());
}

void LevelStartPopupView::OnComponentDisabled() {
  // These buttons and the slot buttons below get their listeners from `Rebind` on a model change,
  // not from `OnComponentEnabled`, so the next redraw has to bind them again.
  for (engine::Button* button : {_buttonDurationObjective, _buttonMainGoal, _buttonSecondaryGoal})
    RemoveListener(button);
  for (SelectBoosterView* slot : _boosters)
    if (engine::Object::IsAlive(slot)) RemoveListener(slot->ChooseButton());
  BaseWindowViewWithModel::OnComponentDisabled();
  // Stops the slot pop-ins, including those still waiting for their delay. The star needs its own
  // call because its blink loops without end under another id.
  engine::Tweens::Kill(GetTransform());
  engine::Tweens::Kill(&_starsTweens);
}

void LevelStartPopupView::ResumeTweens() {
  // Playing works by id, so a tween added to this view under a new id has to be added here too, or
  // it stays paused. Each jar needs two calls, as its view and its `Jar()` object are separate
  // ids.
  engine::Tweens::Play(GetTransform());
  engine::Tweens::Play(&_starsTweens);
  for (JarView* jar : _jarViews) {
    if (!engine::Object::IsAlive(jar)) continue;
    engine::Tweens::Play(jar);
    if (jar->Jar() != nullptr) engine::Tweens::Play(jar->Jar());
  }
}

// Removing first keeps repeated model changes from stacking listeners: after three redraws one
// click still sends one input.
void LevelStartPopupView::Rebind(engine::Button* button, LevelStartInput input, std::any argument) {
  if (button == nullptr) return;
  RemoveListener(button);
  AddListener(button, input, std::move(argument));
}

void LevelStartPopupView::OnApplyModel(LevelStartModel* model) {
  BaseWindowViewWithModel::OnApplyModel(model);
  if (model == nullptr) return;
  for (size_t i = 0; i < _jarViews.size(); ++i) {
    if (!engine::Object::IsAlive(_jarViews[i])) continue;
    // Jar views beyond the end of the model's list get null. With two jar models and three views,
    // the third view is given none instead of keeping the one from an earlier showing.
    _jarViews[i]->SetModel(i < model->JarModels.size() ? model->JarModels[i] : nullptr);
  }
}

// Needs a non-null model. The booster models announce their own change last, after this view has
// rebound and started the slots.
void LevelStartPopupView::OnModelChanged(LevelStartModel* model) {
  if (engine::Object::IsAlive(_upgradeShopImg)) _upgradeShopImg->SetMaterial(model->IsShowBadge ? _blinkMaterial : nullptr);
  SetActive(_timeToUpgrade, model->IsShowBadge);
  SetActive(_upgradeButtonHolder, model->IsShopOpen);
  SetDesign(*model);
  SetGoals(*model);
  SetBoosters(*model);
  for (const auto& slot : model->BoosterModels)
    if (slot) slot->SetChanged();
}

void LevelStartPopupView::SetDesign(const LevelStartModel& model) {
  SetActive(_playBtn != nullptr ? _playBtn->GetGameObject() : nullptr, !model.IsRestart);
  SetActive(_btnContinue != nullptr ? _btnContinue->GetGameObject() : nullptr, model.IsRestart);
  // The difficulty is used as an index into the sprites. A value past the end, or a negative one
  // that the cast makes huge, leaves the current background in place.
  const auto difficulty = static_cast<size_t>(model.Difficulty);
  if (engine::Object::IsAlive(_backgroundImage) && difficulty < _backgroundImageSprites.size())
    _backgroundImage->SetSprite(_backgroundImageSprites[difficulty]);
  SetText(_levelText, model.Title);
  SetText(_txtContinue, model.LocalizationContinue);
  for (engine::Text* text : _txtRecommends) SetText(text, model.LocalizationRecommend);
  // Unearned stars stay active and only lose their alpha, which lets the blink fade one in. With
  // `CountStarts` 1, the first star is opaque, the second blinks and the third stays clear.
  for (size_t i = 0; i < _starsImages.size(); ++i)
    if (engine::Object::IsAlive(_starsImages[i]))
      _starsImages[i]->SetColor(static_cast<int>(i) < model.CountStarts ? _visible : _invisible);
  AnimateLevelStar(model.CountStarts + 1, model);
  SetText(_selectBoosterText, model.LocalizationSelect);
  // Each star is worth half the bar: 0, 1 and 2 stars give 0, 0.5 and 1. The value is set without
  // notifying so that drawing doesn't count as a slider change.
  if (engine::Object::IsAlive(_levelProgressSlider))
    _levelProgressSlider->SetValueWithoutNotify(static_cast<float>(model.CountStarts) * 0.5f);
  SetText(_playText, model.LocalizationPlay);
  SetText(_upgradeText, model.LocalizationUpgrade);
}

// `star` counts from 1. With two stars earned the call passes 3, so index 2 blinks; with all three
// earned index 3 is out of range and none does. In low performance mode the next star simply stays
// transparent, as `SetDesign` left it.
void LevelStartPopupView::AnimateLevelStar(int star, const LevelStartModel& model) {
  if (model.IsLowPerformance) return;
  engine::Tweens::Kill(&_starsTweens);
  const int index = star - 1;
  if (index < 0 || index >= static_cast<int>(_starsImages.size())) return;
  engine::Image* image = _starsImages[static_cast<size_t>(index)];
  if (!engine::Object::IsAlive(image)) return;
  image->SetColor(_invisible);
  TweenRecipes::ColorBlink(image, _visible, kStarBlinkingTime, kMaxColorPoint).SetLoops(kLoopInf).SetId(&_starsTweens);
}

void LevelStartPopupView::SetGoals(const LevelStartModel& model) {
  SetText(_countMainObjectiveText, std::to_string(model.MainObjectiveValue));
  if (engine::Object::IsAlive(_imgDurationObjective)) _imgDurationObjective->SetAsyncSprite(model.IconDurationObjective);
  if (engine::Object::IsAlive(_imgMainGoal))
    _imgMainGoal->SetAsyncSprite(model.IsMainGoalCoins ? model.CoinsSprite : model.IconMainGoal);
  if (engine::Object::IsAlive(_imgSecondaryGoal)) _imgSecondaryGoal->SetAsyncSprite(model.IconSecondaryGoal);
  // Whether a goal shows is read from the image's enabled state, not from the model, so this must
  // follow the `SetAsyncSprite` calls above. The count text follows the main icon.
  const bool mainShown = engine::Object::IsAlive(_imgMainGoal) && _imgMainGoal->Enabled();
  const bool secondaryShown = engine::Object::IsAlive(_imgSecondaryGoal) && _imgSecondaryGoal->Enabled();
  if (_imgMainGoal != nullptr) SetActive(_imgMainGoal->GetGameObject(), mainShown);
  if (_countMainObjectiveText != nullptr) SetActive(_countMainObjectiveText->GetGameObject(), mainShown);
  if (_imgSecondaryGoal != nullptr) SetActive(_imgSecondaryGoal->GetGameObject(), secondaryShown);
  if (_imgMainGoal != nullptr && _imgDurationObjective != nullptr) {
    if (secondaryShown) {
      _imgMainGoal->GetTransform()->SetLocalPosition(_startMainPosition);
      _imgDurationObjective->GetTransform()->SetLocalPosition(_startDurationPosition);
    } else if (_mainPosition != nullptr && _secondPosition != nullptr) {
      // Local positions are copied, so the anchors have to share the icons' parent space to mark
      // the same spot.
      _imgMainGoal->GetTransform()->SetLocalPosition(_mainPosition->LocalPosition());
      _imgDurationObjective->GetTransform()->SetLocalPosition(_secondPosition->LocalPosition());
    }
  }
  Rebind(_buttonDurationObjective, LevelStartInput::ButtonDurationObjectiveClicked);
  Rebind(_buttonMainGoal, LevelStartInput::ButtonMainGoalClicked);
  Rebind(_buttonSecondaryGoal, LevelStartInput::ButtonSecondaryGoalClicked);
  // A timer of 60 reads "60s", any other type with 20 reads "x20". Both patterns contain the
  // placeholder, so the search below can't fail.
  std::string duration = model.DurationObjective == DurationObjectiveType::Timer ? "{0}s" : "x{0}";
  duration.replace(duration.find("{0}"), 3, std::to_string(model.DurationObjectiveValue));
  SetText(_durationValueText, duration);
}

void LevelStartPopupView::SetBoosters(const LevelStartModel&) {
  for (size_t i = 0; i < _boosters.size(); ++i) {
    SelectBoosterView* slot = _boosters[i];
    if (!engine::Object::IsAlive(slot)) continue;
    // The argument is the slot pointer itself, so the receiver learns which slot was clicked
    // without an index.
    Rebind(slot->ChooseButton(), LevelStartInput::BoosterClicked, slot);
    // Delays grow by a tenth of a second per slot: the first starts after 0.1 s and the fifth
    // after 0.5 s, ending at 0.8 s. The transform as id lets disabling and resuming reach all of
    // them.
    engine::TransformTweens::Scale(slot->GetTransform(), 1.0f, kTime)
        .SetDelay(static_cast<float>(i + 1) / kTimeDivider)
        .SetEase(engine::Ease::OutBack)
        .SetId(GetTransform());
  }
}

}  // namespace game

PD_COMPONENT(game::LevelStartPopupView, "LevelStartPopupView")
