/*
 * Shows the find-job texts and reports a press of the find button as FindJobInputs::Find. The
 * model arrives from the mediator, and each text is written only if its widget was bound.
 */
#include "Main/UI/Popup/LobbyMap/FindJobPopupView.h"

#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

// The strings are the names the template uses, so renaming one here means renaming it there too.
void FindJobPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_findButton", &FindJobPopupView::_findButton);
  f.Add("_titleText", &FindJobPopupView::_titleText);
  f.Add("_findText", &FindJobPopupView::_findText);
  f.Add("_notificationText", &FindJobPopupView::_notificationText);
}

void FindJobPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_findButton, FindJobInputs::Find);
}

void FindJobPopupView::OnModelChanged(FindJobPopupModel* model) {
  if (_titleText != nullptr) _titleText->SetText(model->LocalizationTitle);
  if (_findText != nullptr) _findText->SetText(model->LocalizationFind);
  if (_notificationText != nullptr) _notificationText->SetText(model->LocalizationNotification);
}

}  // namespace game

PD_COMPONENT(game::FindJobPopupView, "FindJobPopupView")
