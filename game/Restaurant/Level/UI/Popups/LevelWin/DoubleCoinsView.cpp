/*
 * Binds the offer's label, button and coin icon from the prefab and turns button taps into CLICK
 * between enable and disable.
 */
#include "Restaurant/Level/UI/Popups/LevelWin/DoubleCoinsView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game {

void DoubleCoinsView::DeclareFields(engine::FieldList& f) {
  f.Add("_txtBtnClaim", &DoubleCoinsView::_txtBtnClaim);
  f.Add("_btnClaim", &DoubleCoinsView::_btnClaim);
  f.Add("_coinIcon", &DoubleCoinsView::_coinIcon);
}

void DoubleCoinsView::OnComponentEnabled() {
  if (engine::Object::IsAlive(_btnClaim)) _btnClaim->OnClick().AddListener([this] { CLICK.Invoke(); }, this);
}

void DoubleCoinsView::OnComponentDisabled() {
  // Drops every listener on the button, so enabling the view again does not make one tap raise
  // CLICK twice.
  if (engine::Object::IsAlive(_btnClaim)) _btnClaim->OnClick().RemoveAllListeners();
  engine::Tweens::Kill(this);
}

void DoubleCoinsView::OnModelChanged(DoubleCoinsModel* model) {
  if (engine::Object::IsAlive(_txtBtnClaim)) _txtBtnClaim->SetText(model->LocalizationClaim);
}

}  // namespace game

PD_COMPONENT(game::DoubleCoinsView, "DoubleCoinsView")
