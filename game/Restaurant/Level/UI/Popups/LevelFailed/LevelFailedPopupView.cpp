/*
 * Draws the final failed popup from one model and turns its two buttons into inputs.
 * OnModelChanged pushes every shown value from the model into texts, images and active flags, so a
 * change to the model has no effect on screen until that method runs again. The button listeners
 * live only while the component is enabled. The small helpers skip objects that are not alive,
 * which lets a layout leave out parts without breaking the rest of the drawing.
 */
#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupView.h"

#include <string>

#include "Main/UI/BadgeView.h"
#include "Main/UI/ImageOverride.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Render/Material.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// A field that is unset or whose object is gone is passed over, so the remaining texts are still
// filled in.
void SetText(engine::Text* text, const std::string& value) {
  if (engine::Object::IsAlive(text)) text->SetText(value);
}

void SetActive(engine::GameObject* object, bool active) {
  if (engine::Object::IsAlive(object)) object->SetActive(active);
}

// Switches the component's whole GameObject, so a hidden button takes its children, such as its
// label, with it.
void SetShown(engine::Component* component, bool shown) {
  if (engine::Object::IsAlive(component)) component->GetGameObject()->SetActive(shown);
}

// Both patterns take the collected count as {0} and the target as {1}; swapping the arguments
// would colour the target instead.
std::string Count(std::string_view pattern, int collected, int target) {
  return StringUtil::Format(pattern, {std::to_string(collected), std::to_string(target)});
}

}  // namespace

// The base class declares its own fields first. Two names, ImgBadgeNotification and HeartBadge, do
// not follow the spelling of their members, so the strings cannot be derived from the member
// names.
void LevelFailedPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("ImgBadgeNotification", &LevelFailedPopupView::_imgBadgeNotification);
  f.Add("_txtTitle", &LevelFailedPopupView::_txtTitle);
  f.Add("_txtRewards", &LevelFailedPopupView::_txtRewards);
  f.Add("_txtTarget", &LevelFailedPopupView::_txtTarget);
  f.Add("_txtUpgrade", &LevelFailedPopupView::_txtUpgrade);
  f.Add("_txtRetry", &LevelFailedPopupView::_txtRetry);
  f.Add("_txtLikes", &LevelFailedPopupView::_txtLikes);
  f.Add("_txtLevel", &LevelFailedPopupView::_txtLevel);
  f.Add("_rewardsCount", &LevelFailedPopupView::_rewardsCount);
  f.Add("_txtBoxUpgradeNotification", &LevelFailedPopupView::_txtBoxUpgradeNotification);
  f.Add("_txtHardLevel", &LevelFailedPopupView::_txtHardLevel);
  f.Add("_hardLevelTextHolder", &LevelFailedPopupView::_hardLevelTextHolder);
  f.Add("_secondaryGoalParent", &LevelFailedPopupView::_secondaryGoalParent);
  f.Add("_completeSecondary", &LevelFailedPopupView::_completeSecondary);
  f.Add("_failedSecondary", &LevelFailedPopupView::_failedSecondary);
  f.Add("_timeToUpgrade", &LevelFailedPopupView::_timeToUpgrade);
  f.Add("_upgradeButtonHolder", &LevelFailedPopupView::_upgradeButtonHolder);
  f.Add("_btnUpgrade", &LevelFailedPopupView::_btnUpgrade);
  f.Add("_btnRetry", &LevelFailedPopupView::_btnRetry);
  f.Add("_mainGoalImage", &LevelFailedPopupView::_mainGoalImage);
  f.Add("_secondaryGoalImage", &LevelFailedPopupView::_secondaryGoalImage);
  f.Add("_coinsImg", &LevelFailedPopupView::_coinsImg);
  f.Add("_upgradeShopImg", &LevelFailedPopupView::_upgradeShopImg);
  f.Add("_blinkMaterial", &LevelFailedPopupView::_blinkMaterial);
  f.Add("_liveOpsContainer", &LevelFailedPopupView::_liveOpsContainer);
  f.Add("HeartBadge", &LevelFailedPopupView::_heartBadge);
}

// Falls back to the view's own transform, so live-op counters have a parent even when no container
// is set.
engine::Transform* LevelFailedPopupView::LiveOpsContainer() const {
  return _liveOpsContainer != nullptr ? _liveOpsContainer : GetTransform();
}

void LevelFailedPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_btnUpgrade, LevelLostFailedInput::Upgrade);
  AddListener(_btnRetry, LevelLostFailedInput::Retry);
}

// Undoes OnComponentEnabled in the opposite order: routines and listeners go before the base class
// is disabled. Without the removal, enabling the view again would add the listeners on top of the
// old ones.
void LevelFailedPopupView::OnComponentDisabled() {
  StopAllRoutines();
  RemoveListener(_btnUpgrade);
  RemoveListener(_btnRetry);
  BaseWindowViewWithModel::OnComponentDisabled();
}

void LevelFailedPopupView::OnModelChanged(LevelFailedPopupModel* model) {
  // A null material takes the blinking off again when the recommendation no longer applies.
  if (engine::Object::IsAlive(_upgradeShopImg))
    _upgradeShopImg->SetMaterial(model->IsShowBadge ? _blinkMaterial : nullptr);
  SetActive(_upgradeButtonHolder, model->IsShopOpen);
  SetShown(_btnUpgrade, model->IsShopOpen);
  SetActive(_timeToUpgrade, model->IsShowBadge);
  SetText(_txtTitle, model->LocalizationTitle);
  SetText(_txtRewards, model->LocalizationRewards);
  SetText(_txtTarget, model->LocalizationTarget);
  SetText(_txtUpgrade, model->LocalizationUpgrade);
  SetText(_txtRetry, model->LocalizationRetry);
  SetText(_txtBoxUpgradeNotification, model->LocalizationBoxUpgradeNotification);
  // With 7 collected of 5 the text is "<color=green>7</color>/5"; with 3 of 5 the 3 is red. The
  // comparison is strict, so 5 of 5 uses the red pattern.
  SetText(_txtLikes, Count(model->MainGoalCollected > model->MainGoalTargetCount ? kSuccessCountPattern
                                                                                 : kFailedCountPattern,
                           model->MainGoalCollected, model->MainGoalTargetCount));
  SetText(_txtLevel, model->LocalizationLevel);
  SetText(_rewardsCount, std::to_string(model->RewardValue));
  if (engine::Object::IsAlive(_mainGoalImage)) _mainGoalImage->SetAsyncSprite(model->MainGoalSprite);
  SetShown(_btnRetry, model->CanRetry);
  SetActive(_hardLevelTextHolder, model->Difficult != DifficultyType::Normal);
  SetText(_txtHardLevel, model->LocalizationDifficult);
  if (engine::Object::IsAlive(_coinsImg)) _coinsImg->SetAsyncSprite(model->CoinsIcon);
  // The sprite doubles as the flag for a secondary goal: without one the whole block is hidden and
  // its image is left untouched.
  const bool hasSecondary = model->SecondaryGoalSprite != nullptr;
  SetActive(_secondaryGoalParent, hasSecondary);
  if (hasSecondary && engine::Object::IsAlive(_secondaryGoalImage))
    _secondaryGoalImage->SetAsyncSprite(model->SecondaryGoalSprite);
  SetActive(_completeSecondary, model->SubtaskCompleted);
  SetActive(_failedSecondary, !model->SubtaskCompleted);
}

}  // namespace game

PD_COMPONENT(game::LevelFailedPopupView, "LevelFailedPopupView")
