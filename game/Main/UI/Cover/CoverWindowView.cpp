/*
 * Turns a tap on either play button into the same Play input and writes the play button's label.
 * The buttons and the label come from template fields, so DeclareFields must name whatever the
 * other methods use.
 */
#include "Main/UI/Cover/CoverWindowView.h"

#include "Main/UI/TextOverride.h"
#include "Main/UI/Windows/DraftWindowPopupAnimator.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void CoverWindowView::DeclareFields(engine::FieldList& f) {
  BaseWindowView::DeclareFields(f);
  f.Add("_btnPlay", &CoverWindowView::_btnPlay);
  f.Add("_btnPlayScreen", &CoverWindowView::_btnPlayScreen);
  f.Add("_txtBtnPlay", &CoverWindowView::_txtBtnPlay);
}

void CoverWindowView::SetPlayLabel(const std::string& text) {
  // A template without this label simply drops the text.
  if (_txtBtnPlay != nullptr) _txtBtnPlay->SetText(text);
}

void CoverWindowView::OnComponentEnabled() {
  BaseWindowView::OnComponentEnabled();
  AddListener(_btnPlay, CoverWindowInput::Play);
  AddListener(_btnPlayScreen, CoverWindowInput::Play);
}

std::unique_ptr<WindowPopupAnimator> CoverWindowView::CreateAnimator() {
  return std::make_unique<DraftWindowPopupAnimator>(this, this, _moveableObjects);
}

}  // namespace game

PD_COMPONENT(game::CoverWindowView, "CoverWindowView")
