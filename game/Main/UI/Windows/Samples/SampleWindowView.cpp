/*
 * Registers the sample window, binds its OK button as an input on every enable, and selects
 * WindowAnimator for its show and hide.
 */
#include "Main/UI/Windows/Samples/SampleWindowView.h"

#include <string>

#include "Main/UI/Windows/WindowAnimator.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void SampleWindowView::DeclareFields(engine::FieldList& f) {
  BaseWindowView::DeclareFields(f);
  f.Add("_okButton", &SampleWindowView::_okButton);
}

void SampleWindowView::OnComponentEnabled() {
  BaseWindowView::OnComponentEnabled();
  // The explicit std::string matters: a bare literal would sit in std::any as const char*, and
  // any_cast to std::string would fail.
  AddListener(_okButton, SampleWindowInput::OkInput, std::string("ok"));
}

std::unique_ptr<WindowPopupAnimator> SampleWindowView::CreateAnimator() {
  return std::make_unique<WindowAnimator>(this, this, _moveableObjects);
}

}  // namespace game

PD_COMPONENT(game::SampleWindowView, "SampleWindowView")
