/*
 * Shows the food truck start popup from its model and reports button taps as
 * FoodTruckLevelStartInput values. Enabling the view connects the fixed buttons and shrinks the
 * booster slots to nothing; a model change then fills in texts, goals and icons, connects the
 * slots and lets them grow in one after another. Disabling it ends those tweens. The slot tweens
 * share TweenID, which ties SetBoosters, IsAnimating and OnComponentDisabled together.
 */
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelStartPopupView.h"

#include <string>

#include "Main/UI/ImageOverride.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressView.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// These helpers skip references that are null or already destroyed, so a template may leave
// elements out.
void SetText(engine::Text* text, const std::string& value) {
  if (engine::Object::IsAlive(text)) text->SetText(value);
}

void SetActive(engine::GameObject* object, bool active) {
  if (engine::Object::IsAlive(object)) object->SetActive(active);
}

// Switches the whole game object that holds the component, not the component's own enabled flag.
void SetActive(engine::Component* component, bool active) {
  if (engine::Object::IsAlive(component)) component->GetGameObject()->SetActive(active);
}

// A goal element shows only while its component is enabled (an icon is
// enabled only while it has a sprite).
void ShowWhileEnabled(engine::Component* component) {
  if (engine::Object::IsAlive(component)) component->GetGameObject()->SetActive(component->Enabled());
}

void MoveTo(engine::Component* component, engine::Transform* anchor) {
  if (engine::Object::IsAlive(component) && engine::Object::IsAlive(anchor))
    component->GetTransform()->SetPosition(anchor->Position());
}

}  // namespace

// True while a slot is still growing in, because SetBoosters gives its tweens this same id.
bool FoodTruckLevelStartPopupView::IsAnimating() const {
  return engine::Tweens::IsTweening(TweenID());
}

void FoodTruckLevelStartPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_playBtn, FoodTruckLevelStartInput::PlayClicked);
  AddListener(_upgradeShopBtn, FoodTruckLevelStartInput::UpgradeShopClicked);
  AddListener(_boosterPackBtn, FoodTruckLevelStartInput::BoosterPackClicked);
  AddListener(_btnContinue, FoodTruckLevelStartInput::RestartLevel);
  // The slots start at scale zero so that SetBoosters can grow them; until a model change runs it,
  // they stay invisible. Their click listeners are added there too.
  for (SelectBoosterView* slot : _boosters) {
    if (engine::Object::IsAlive(slot)) slot->GetTransform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
  }
}

void FoodTruckLevelStartPopupView::OnComponentDisabled() {
  // The base drops the listeners of the buttons and of the slots.
  BaseWindowViewWithModel::OnComponentDisabled();
  // Without this the tweens could go on after the popup closes and work against the zero scale set
  // at the next enabling.
  engine::Tweens::Kill(TweenID());
}

// Hands the nested progress model to the bar's view. For a null model this override leaves the bar
// as it was.
void FoodTruckLevelStartPopupView::OnApplyModel(FoodTruckLevelStartModel* model) {
  BaseWindowViewWithModel::OnApplyModel(model);
  if (model != nullptr && engine::Object::IsAlive(_progressView))
    _progressView->SetModel(model->ProgressModel);
}

// Needs a non-null model, since it is dereferenced without a check. It fills this view first and
// then passes the change on to the nested models, skipping empty entries.
void FoodTruckLevelStartPopupView::OnModelChanged(FoodTruckLevelStartModel* model) {
  SetDesign(*model);
  SetGoals(*model);
  SetBoosters();
  for (const auto& booster : model->BoosterModels) {
    if (booster) booster->SetChanged();
  }
  if (model->ProgressModel) model->ProgressModel->SetChanged();
}

void FoodTruckLevelStartPopupView::SetDesign(const FoodTruckLevelStartModel& model) {
  SetActive(_playBtn, !model.IsRestart);
  SetActive(_btnContinue, model.IsRestart);
  SetText(_levelText, model.Title);
  SetText(_txtContinue, model.LocalizationContinue);
  SetText(_txtBoxUpgradeNotification, model.LocalizationBoxUpgradeNotification);
  // The secondary icon decides the layout: without it the background for two goals shows, with it
  // the one for three. The model's SecondaryGoal value isn't consulted.
  const bool hasSecondary = model.IconSecondaryGoal != nullptr;
  SetActive(_objectiveBg2Elements, !hasSecondary);
  SetActive(_objectiveBg3Elements, hasSecondary);
  for (engine::Text* text : _txtRecommends) SetText(text, model.LocalizationRecommend);
  SetText(_selectBoosterText, model.LocalizationSelect);
  SetText(_playText, model.LocalizationPlay);
  SetText(_upgradeText, model.LocalizationUpgrade);
}

void FoodTruckLevelStartPopupView::SetGoals(const FoodTruckLevelStartModel& model) {
  SetText(_countMainObjectiveText, std::to_string(model.MainObjectiveValue));
  if (engine::Object::IsAlive(_imgDurationObjective))
    _imgDurationObjective->SetAsyncSprite(model.IconDurationObjective);
  if (engine::Object::IsAlive(_imgMainGoal)) _imgMainGoal->SetAsyncSprite(model.IconMainGoal);
  if (engine::Object::IsAlive(_imgSecondaryGoal)) _imgSecondaryGoal->SetAsyncSprite(model.IconSecondaryGoal);
  // Must come after the sprites are set, because an icon's enabled state follows its sprite; done
  // earlier, it would reflect the previous model's icons.
  ShowWhileEnabled(_imgMainGoal);
  ShowWhileEnabled(_countMainObjectiveText);
  ShowWhileEnabled(_imgSecondaryGoal);
  // With only two goals the icons move to the anchors of the two-goal layout. With a secondary
  // goal nothing is moved.
  if (model.IconSecondaryGoal == nullptr) {
    MoveTo(_imgMainGoal, _mainPosition);
    MoveTo(_imgDurationObjective, _secondPosition);
  }
}

void FoodTruckLevelStartPopupView::SetBoosters() {
  for (size_t i = 0; i < _boosters.size(); ++i) {
    SelectBoosterView* slot = _boosters[i];
    if (!engine::Object::IsAlive(slot)) continue;
    // This runs at every model change, so the old listener is removed first; otherwise one tap
    // would be reported several times.
    RemoveListener(slot->ChooseButton());
    AddListener(slot->ChooseButton(), FoodTruckLevelStartInput::BoosterClicked, slot);
    // The delay grows with the index, so the slots pop in one by one: slot 0 waits 1 /
    // kTimeDivider and slot 2 waits 3 / kTimeDivider. OutBack overshoots full size slightly before
    // settling at 1.
    engine::TransformTweens::Scale(slot->GetTransform(), 1.0f, kTime)
        .SetDelay(static_cast<float>(i + 1) / kTimeDivider)
        .SetEase(engine::Ease::OutBack)
        .SetId(TweenID());
  }
}

// Ties each serialized name to its member, after the base has declared its own. The names are
// plain strings, so renaming a member doesn't rename its key, and changing a key would lose the
// reference stored under it.
void FoodTruckLevelStartPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_boosters", &FoodTruckLevelStartPopupView::_boosters);
  f.Add("_badgeNotificationImage", &FoodTruckLevelStartPopupView::_badgeNotificationImage);
  f.Add("_progressView", &FoodTruckLevelStartPopupView::_progressView);
  f.Add("_boxUpgradeNotification", &FoodTruckLevelStartPopupView::_boxUpgradeNotification);
  f.Add("_playBtn", &FoodTruckLevelStartPopupView::_playBtn);
  f.Add("_upgradeShopBtn", &FoodTruckLevelStartPopupView::_upgradeShopBtn);
  f.Add("_boosterPackBtn", &FoodTruckLevelStartPopupView::_boosterPackBtn);
  f.Add("_btnContinue", &FoodTruckLevelStartPopupView::_btnContinue);
  f.Add("_countMainObjectiveText", &FoodTruckLevelStartPopupView::_countMainObjectiveText);
  f.Add("_selectBoosterText", &FoodTruckLevelStartPopupView::_selectBoosterText);
  f.Add("_playText", &FoodTruckLevelStartPopupView::_playText);
  f.Add("_upgradeText", &FoodTruckLevelStartPopupView::_upgradeText);
  f.Add("_levelText", &FoodTruckLevelStartPopupView::_levelText);
  f.Add("_txtBoxUpgradeNotification", &FoodTruckLevelStartPopupView::_txtBoxUpgradeNotification);
  f.Add("_txtRecommends", &FoodTruckLevelStartPopupView::_txtRecommends);
  f.Add("_txtContinue", &FoodTruckLevelStartPopupView::_txtContinue);
  f.Add("_imgDurationObjective", &FoodTruckLevelStartPopupView::_imgDurationObjective);
  f.Add("_imgMainGoal", &FoodTruckLevelStartPopupView::_imgMainGoal);
  f.Add("_imgSecondaryGoal", &FoodTruckLevelStartPopupView::_imgSecondaryGoal);
  f.Add("_objectiveBg2Elements", &FoodTruckLevelStartPopupView::_objectiveBg2Elements);
  f.Add("_objectiveBg3Elements", &FoodTruckLevelStartPopupView::_objectiveBg3Elements);
  f.Add("_mainPosition", &FoodTruckLevelStartPopupView::_mainPosition);
  f.Add("_secondPosition", &FoodTruckLevelStartPopupView::_secondPosition);
}

}  // namespace game

// Registers the class under the name by which templates refer to it, so the string has to match
// theirs.
PD_COMPONENT(game::FoodTruckLevelStartPopupView, "FoodTruckLevelStartPopupView")
