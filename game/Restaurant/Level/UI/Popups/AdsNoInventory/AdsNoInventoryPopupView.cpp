/*
 * Binds the popup's button and texts, registers the button as the source of the try-again input,
 * and copies the model's strings into the texts when the model changes.
 */
#include "Restaurant/Level/UI/Popups/AdsNoInventory/AdsNoInventoryPopupView.h"

#include <string>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// Skips a text that is not alive, so the remaining ones are still filled.
void SetText(engine::Text* text, const std::string& value) {
  if (engine::Object::IsAlive(text)) text->SetText(value);
}

}  // namespace

void AdsNoInventoryPopupView::DeclareFields(engine::FieldList& f) {
  // The window view's own template fields are declared by the base; without this call they would
  // be left out.
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_btnTryAgain", &AdsNoInventoryPopupView::_btnTryAgain);
  f.Add("_txtTitle", &AdsNoInventoryPopupView::_txtTitle);
  f.Add("_txtTryAgain", &AdsNoInventoryPopupView::_txtTryAgain);
  f.Add("_txtTopDescription", &AdsNoInventoryPopupView::_txtTopDescription);
  f.Add("_txtBottomDescription", &AdsNoInventoryPopupView::_txtBottomDescription);
}

void AdsNoInventoryPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  // The mediator's handler acts on this input value alone and ignores others.
  AddListener(_btnTryAgain, AdsNoInventoryInput::TryAgainInput);
}

void AdsNoInventoryPopupView::OnModelChanged(AdsNoInventoryModel* model) {
  SetText(_txtTitle, model->LocalizationTitle);
  SetText(_txtTryAgain, model->LocalizationTryAgain);
  SetText(_txtTopDescription, model->LocalizationTopDescription);
  SetText(_txtBottomDescription, model->LocalizationBottomDescription);
}

}  // namespace game

PD_COMPONENT(game::AdsNoInventoryPopupView, "AdsNoInventoryPopupView")
