/*
 * Draws one booster slot entirely from its model. OnModelChanged sets every mark, sprite and label
 * on each call, switching off what no longer applies, so nothing carries over from the state drawn
 * before. The nested timed view receives its own model from here.
 */
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"

#include <string>

#include "engine/Render/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// Skips an object that is no longer alive, so callers can pass template fields unchecked.
void SetActive(engine::GameObject* object, bool active) {
  if (engine::Object::IsAlive(object)) object->SetActive(active);
}

}  // namespace

// Reads the model, unlike Type(), which returns the booster set in the template; the two can
// differ while no model is set.
EntityType SelectBoosterView::BoosterType() const {
  return Model() != nullptr ? Model()->BoosterType : EntityType::None;
}

void SelectBoosterView::OnModelChanged(SelectBoosterModel* model) {
  SetActive(_recommended, model->IsRecommended);
  // The count and the buy mark exclude each other: an open slot shows the count if owned and the
  // buy mark if not, and a locked slot shows neither.
  SetActive(_countBooster, model->IsLevelOpen && model->IsHaveBooster);
  if (engine::Object::IsAlive(_countBoosterText))
    _countBoosterText->SetText(std::to_string(model->CountBoosters));
  SetActive(_buyButton, model->IsLevelOpen && !model->IsHaveBooster);
  if (engine::Object::IsAlive(_boosterImage))
    _boosterImage->SetSprite(model->IsLevelOpen ? _defaultSprite : _closedSprite);
  for (engine::GameObject* label : _selectedBoosterLabels) SetActive(label, model->IsSelected);
  if (engine::Object::IsAlive(_temporaryBooster)) {
    // Passed on even when null, so the timed view does not keep the model of an earlier streak.
    _temporaryBooster->SetModel(model->TemporaryModel);
    // A locked slot shows no timed badge.
    SetActive(_temporaryBooster->GetGameObject(), model->TemporaryModel != nullptr && model->IsLevelOpen);
  }
}

void SelectBoosterView::DeclareFields(engine::FieldList& f) {
  f.Add("ChooseButton", &SelectBoosterView::_chooseButton);
  f.Add("Type", &SelectBoosterView::_type);
  f.Add("BoosterImage", &SelectBoosterView::_boosterImage);
  f.Add("UiKeyPosition", &SelectBoosterView::_uiKeyPosition);
  f.Add("_defaultSprite", &SelectBoosterView::_defaultSprite);
  f.Add("_closedSprite", &SelectBoosterView::_closedSprite);
  f.Add("_selectedBoosterLabels", &SelectBoosterView::_selectedBoosterLabels);
  f.Add("_recommended", &SelectBoosterView::_recommended);
  f.Add("_buyButton", &SelectBoosterView::_buyButton);
  f.Add("_countBooster", &SelectBoosterView::_countBooster);
  f.Add("_countBoosterText", &SelectBoosterView::_countBoosterText);
  f.Add("_temporaryBooster", &SelectBoosterView::_temporaryBooster);
}

}  // namespace game

PD_COMPONENT(game::SelectBoosterView, "SelectBoosterView")
