/*
 * Fills the popup's texts from its model and turns a continue tap into CLOSE_CLICKED, the event
 * for closing. The button is wired on enable and unwired on disable. Widgets absent from the
 * template stay null and are skipped.
 */
#include "Main/UI/Popups/OfflineMode/OfflineModePopupView.h"

#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void OfflineModePopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_btnContinue", &OfflineModePopupView::_btnContinue);
  f.Add("_txtTitle", &OfflineModePopupView::_txtTitle);
  f.Add("_txtDescription", &OfflineModePopupView::_txtDescription);
  f.Add("_txtContinueLabel", &OfflineModePopupView::_txtContinueLabel);
}

void OfflineModePopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  if (_btnContinue != nullptr) _btnContinue->OnClick().AddListener([this] { OnContinueClicked(); }, this);
}

void OfflineModePopupView::OnComponentDisabled() {
  // Clears the button's whole list, including listeners added through ContinueButton(). Without
  // it, each new enable would add another listener and one tap would invoke CLOSE_CLICKED twice.
  if (_btnContinue != nullptr) _btnContinue->OnClick().RemoveAllListeners();
  BaseWindowViewWithModel::OnComponentDisabled();
}

void OfflineModePopupView::OnContinueClicked() {
  // The close button's behaviour: ignored while the popup animates.
  if (!IsAnimating()) CLOSE_CLICKED.Invoke();
}

void OfflineModePopupView::OnModelChanged(OfflineModePopupModel* model) {
  if (_txtTitle != nullptr) _txtTitle->SetText(model->Title);
  if (_txtDescription != nullptr) _txtDescription->SetText(model->Description);
  if (_txtContinueLabel != nullptr) _txtContinueLabel->SetText(model->Continue);
}

}  // namespace game

PD_COMPONENT(game::OfflineModePopupView, "OfflineModePopupView")
