/*
 * Shows the chest popup's title, key count and gem count, and reports a press of the find button
 * as FindInput. The counts arrive as finished text, so no formatting happens here.
 */
#include "Main/UI/Popup/LobbyMap/UnlockChestOnMapPopupView.h"

#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

// The strings must match the names in the template, and the base call adds the window view's own
// fields.
void UnlockChestOnMapPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_findBtn", &UnlockChestOnMapPopupView::_findBtn);
  f.Add("_countKeysTxt", &UnlockChestOnMapPopupView::_countKeysTxt);
  f.Add("_countGemsTxt", &UnlockChestOnMapPopupView::_countGemsTxt);
  f.Add("_titleTxt", &UnlockChestOnMapPopupView::_titleTxt);
  f.Add("_findTxt", &UnlockChestOnMapPopupView::_findTxt);
}

void UnlockChestOnMapPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_findBtn, UnlockChestOnMapInput::FindInput);
}

// Each text is written on its own, so one unbound widget does not stop the others.
void UnlockChestOnMapPopupView::OnModelChanged(UnlockChestOnMapModel* model) {
  if (_titleTxt != nullptr) _titleTxt->SetText(model->LocalizationTitle);
  if (_findTxt != nullptr) _findTxt->SetText(model->LocalizationFind);
  if (_countKeysTxt != nullptr) _countKeysTxt->SetText(model->CountKeys);
  if (_countGemsTxt != nullptr) _countGemsTxt->SetText(model->CountGems);
}

}  // namespace game

PD_COMPONENT(game::UnlockChestOnMapPopupView, "UnlockChestOnMapPopupView")
