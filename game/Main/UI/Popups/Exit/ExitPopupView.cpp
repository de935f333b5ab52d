/*
 * Binds the exit popup's template fields, turns its two buttons into ExitInput values and writes
 * the model's texts. It decides nothing itself: what an input does is up to whoever listens to it.
 */
#include "Main/UI/Popups/Exit/ExitPopupView.h"

#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void ExitPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  // The strings are the names the template uses, so renaming one here needs the same change there.
  f.Add("_yesBtn", &ExitPopupView::_yesBtn);
  f.Add("_noBtn", &ExitPopupView::_noBtn);
  f.Add("_titleText", &ExitPopupView::_titleText);
  f.Add("_descriptionText", &ExitPopupView::_descriptionText);
  f.Add("_yesText", &ExitPopupView::_yesText);
  f.Add("_noText", &ExitPopupView::_noText);
}

void ExitPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_yesBtn, ExitInput::YesInput);
  AddListener(_noBtn, ExitInput::NoInput);
}

void ExitPopupView::OnModelChanged(ExitPopupModel* model) {
  // Each text is checked by itself, so one left unbound does not keep the others from being
  // written.
  if (_titleText != nullptr) _titleText->SetText(model->LocalizationTitle);
  if (_descriptionText != nullptr) _descriptionText->SetText(model->LocalizationDescription);
  if (_yesText != nullptr) _yesText->SetText(model->LocalizationYes);
  if (_noText != nullptr) _noText->SetText(model->LocalizationNo);
}

}  // namespace game

PD_COMPONENT(game::ExitPopupView, "ExitPopupView")
