/*
 * Shows the bag's title and continue label, hands its item pool to the mediator and forwards the
 * continue button to the window's close event.
 */
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterPackPopupView.h"

#include "Main/UI/ComponentPoolFactory.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game {

// The strings are the template's own field names; the pool's is "Factory", without the underscore
// of the others.
void BoosterPackPopupView::DeclareFields(engine::FieldList& f) {
  WindowView::DeclareFields(f);
  f.Add("Factory", &BoosterPackPopupView::_factory);
  f.Add("_titleText", &BoosterPackPopupView::_titleText);
  f.Add("_continueButton", &BoosterPackPopupView::_continueButton);
  f.Add("_continueText", &BoosterPackPopupView::_continueText);
}

void BoosterPackPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  if (engine::Object::IsAlive(_continueButton))
    _continueButton->OnClick().AddListener([this] {
      // Checked at the moment of the tap, so taps during the window's animation are dropped, not
      // queued.
      if (!IsAnimating()) CLOSE_CLICKED.Invoke();
    }, this);
}

// Undoes the listener added on enabling, so that a window shown again does not raise CLOSE_CLICKED
// twice for one tap.
void BoosterPackPopupView::OnComponentDisabled() {
  BaseWindowViewWithModel::OnComponentDisabled();
  if (engine::Object::IsAlive(_continueButton)) _continueButton->OnClick().RemoveAllListeners();
}

void BoosterPackPopupView::OnModelChanged(BoosterPackPopupModel* model) {
  if (engine::Object::IsAlive(_titleText)) _titleText->SetText(model->LocalizationTitle);
  if (engine::Object::IsAlive(_continueText)) _continueText->SetText(model->LocalizationContinue);
}

}  // namespace game

PD_COMPONENT(game::BoosterPackPopupView, "BoosterPackPopupView")
