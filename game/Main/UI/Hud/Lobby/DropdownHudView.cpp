/*
 * Looks up the slot for a reward kind and places slot parts at once, without animation. Applying a
 * model parks every slot off screen, and a model change then refreshes the coin picture and the
 * counters. The view itself is the id for stopping tweens, so moving one slot stops the tweens of
 * all of them.
 */
#include "Main/UI/Hud/Lobby/DropdownHudView.h"

#include <algorithm>

#include "Main/UI/CurrencyView.h"
#include "Main/UI/Hud/Lobby/LobbyButtonLivesHudView.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/MoveableBehaviour.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tweens.h"

namespace game {

void DropdownHudView::DeclareFields(engine::FieldList& f) {
  f.Add("LobbyButtonLivesHudView", &DropdownHudView::_livesView);
  f.Add("_currencyView", &DropdownHudView::_currencyView);
  f.Add("_coinsImage", &DropdownHudView::_coinsImage);
  f.Add("_dropdownHudTypes", &DropdownHudView::_dropdownHudTypes);
}

bool DropdownHudView::IsDropdownHudByEntity(EntityType type) const {
  return std::any_of(_dropdownHudTypes.begin(), _dropdownHudTypes.end(), [type](const DropdownHudType& slot) {
    return std::find(slot.EntityType.begin(), slot.EntityType.end(), type) != slot.EntityType.end();
  });
}

// An unlisted kind still gets a target: with slots listing Gems and then CoinsUSA, asking for
// Apple gives the Gems slot. Ask IsDropdownHudByEntity first to tell a real match from this
// fallback. Without slots the result is an empty record.
DropdownHudSlot DropdownHudView::GetDropdownHudByEntity(EntityType type) const {
  if (_dropdownHudTypes.empty()) return {};
  const DropdownHudType* found = &_dropdownHudTypes.front();
  for (const DropdownHudType& slot : _dropdownHudTypes) {
    if (std::find(slot.EntityType.begin(), slot.EntityType.end(), type) != slot.EntityType.end()) {
      found = &slot;
      break;
    }
  }
  return {found->MoveableBehaviour, found->ToFlyTransform};
}

void DropdownHudView::Move(MoveableBehaviour* part, bool isReverse) {
  // Runs before the check on the part, so running tweens stop even when there is nothing to place.
  engine::Tweens::Kill(this);
  if (!engine::Object::IsAlive(part)) return;
  part->GetTransform()->SetLocalPosition(isReverse ? part->EndPosition() : part->StartPosition());
}

void DropdownHudView::HideAllSlots() {
  for (const DropdownHudType& slot : _dropdownHudTypes) Move(slot.MoveableBehaviour, true);
}

void DropdownHudView::OnComponentDisabled() {
  engine::Tweens::Kill(this);
}

void DropdownHudView::OnApplyModel(DropdownHudModel* model) {
  if (model != nullptr) HideAllSlots();
}

void DropdownHudView::OnModelChanged(DropdownHudModel* model) {
  // Comparing first avoids setting the same sprite again when something else in the model changed.
  if (engine::Object::IsAlive(_coinsImage) && _coinsImage->GetAsyncSprite() != model->Icon)
    _coinsImage->SetAsyncSprite(model->Icon);
  if (engine::Object::IsAlive(_currencyView) && _currencyView->Model() != model->CurrencyModel.get())
    _currencyView->SetModel(model->CurrencyModel);
}

}  // namespace game
