/*
 * Shows a reward model as an icon and a count, repeating the same count on each living label in
 * _counts.
 */
#include "Main/UI/Bank/RewardEntityView.h"

#include "Main/UI/ImageOverride.h"
#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void RewardEntityView::DeclareFields(engine::FieldList& f) {
  f.Add("_icon", &RewardEntityView::_icon);
  f.Add("_counts", &RewardEntityView::_counts);
}

void RewardEntityView::OnModelChanged(RewardEntityModel* model) {
  if (engine::Object::IsAlive(_icon)) _icon->SetAsyncSprite(model->Icon);
  for (TextOverride* label : _counts) {
    if (!engine::Object::IsAlive(label)) continue;
    // The text is set even when the label is about to be hidden, so its content matches the model
    // either way.
    label->SetText(model->Count);
    label->GetGameObject()->SetActive(model->IsTextShowing);
  }
}

}  // namespace game

PD_COMPONENT(game::RewardEntityView, "RewardEntityView")
