/*
 * Draws the discard row from its DiscardModel and passes a press of its button on as
 * OPEN_DISCAR_POPUP. The click listener lives only while the component is enabled.
 */
#include "Restaurant/Level/UI/Popups/LevelPause/DiscardView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game {

void DiscardView::DeclareFields(engine::FieldList& f) {
  f.Add("_openDiscardPopupButton", &DiscardView::_openDiscardPopupButton);
  f.Add("_titleTxt", &DiscardView::_titleTxt);
  f.Add("_tapTxt", &DiscardView::_tapTxt);
}

void DiscardView::OnComponentEnabled() {
  BehaviourWithModel::OnComponentEnabled();
  // Registered with this as owner, the key by which OnComponentDisabled removes it; without that
  // removal, enabling the row again would add a second listener.
  if (engine::Object::IsAlive(_openDiscardPopupButton))
    _openDiscardPopupButton->OnClick().AddListener([this] { OPEN_DISCAR_POPUP.Invoke(); }, this);
}

void DiscardView::OnComponentDisabled() {
  if (engine::Object::IsAlive(_openDiscardPopupButton))
    _openDiscardPopupButton->OnClick().RemoveListeners(this);
  BehaviourWithModel::OnComponentDisabled();
}

void DiscardView::OnModelChanged(DiscardModel* model) {
  if (engine::Object::IsAlive(_titleTxt)) _titleTxt->SetText(model->LocalizationTitle);
  // Double shows 2 and any other mode shows 3, so a new mode would need its own case here.
  if (engine::Object::IsAlive(_tapTxt))
    _tapTxt->SetText(model->LocalizationTapText +
                     (model->DiscardMode == DiscardModeType::Double ? "2" : "3"));
}

}  // namespace game

PD_COMPONENT(game::DiscardView, "DiscardView")
