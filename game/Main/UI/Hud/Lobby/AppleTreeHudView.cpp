/*
 * Shows the model's time text and picks its alignment from the model's flag, both on every model
 * change; without a living text component it does nothing.
 */
#include "Main/UI/Hud/Lobby/AppleTreeHudView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

void AppleTreeHudView::DeclareFields(engine::FieldList& f) {
  BaseLobbyHudView::DeclareFields(f);
  f.Add("_txtTime", &AppleTreeHudView::_txtTime);
}

void AppleTreeHudView::OnModelChanged(AppleTreeHudModel* model) {
  if (!engine::Object::IsAlive(_txtTime)) return;
  _txtTime->SetText(model->Time);
  _txtTime->SetHorizontalAlignment(model->IsNotCentredText ? engine::TextHorizontalAlign::Left
                                                           : engine::TextHorizontalAlign::Center);
}

}  // namespace game
