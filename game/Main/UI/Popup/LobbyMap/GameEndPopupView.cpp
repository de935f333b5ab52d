/*
 * Shows the four game-end texts and reports a press of the continue button as
 * GameEndInput::Continue. The mediator supplies the model, and a text whose widget is not bound is
 * skipped.
 */
#include "Main/UI/Popup/LobbyMap/GameEndPopupView.h"

#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

// The base call binds the window view's own fields. The strings are template names and have to
// match it exactly; here they also equal the member names.
void GameEndPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_titleTxt", &GameEndPopupView::_titleTxt);
  f.Add("_topDescriptionTxt", &GameEndPopupView::_topDescriptionTxt);
  f.Add("_bottomDescriptionTxt", &GameEndPopupView::_bottomDescriptionTxt);
  f.Add("_buttonTxt", &GameEndPopupView::_buttonTxt);
  f.Add("_continueBtn", &GameEndPopupView::_continueBtn);
}

void GameEndPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_continueBtn, GameEndInput::Continue);
}

void GameEndPopupView::OnModelChanged(GameEndPopupModel* model) {
  if (_titleTxt != nullptr) _titleTxt->SetText(model->LocalizationTitle);
  if (_topDescriptionTxt != nullptr) _topDescriptionTxt->SetText(model->LocalizationTopDescription);
  if (_bottomDescriptionTxt != nullptr) _bottomDescriptionTxt->SetText(model->LocalizationBottomDescription);
  if (_buttonTxt != nullptr) _buttonTxt->SetText(model->LocalizationContinue);
}

}  // namespace game

PD_COMPONENT(game::GameEndPopupView, "GameEndPopupView")
