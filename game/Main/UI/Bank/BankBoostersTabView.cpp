/*
 * Turns clicks on the booster cards into INPUT_RECEIVED events carrying the kind of tap and the
 * card. It decides nothing itself; listeners are added on enable and removed on disable under the
 * same owner.
 */
#include "Main/UI/Bank/BankBoostersTabView.h"

#include "Main/UI/BoostersView.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void BankBoostersTabView::DeclareFields(engine::FieldList& f) {
  f.Add("_boosterPanels", &BankBoostersTabView::_boosterPanels);
}

void BankBoostersTabView::OnComponentEnabled() {
  for (BoostersView* panel : _boosterPanels) {
    if (!engine::Object::IsAlive(panel)) continue;
    // The inner lambda copies the panel pointer, so each click names its own card after the loop
    // has moved on. Dead or absent buttons are skipped.
    auto bind = [this, panel](engine::Button* button, BankInput input) {
      if (engine::Object::IsAlive(button))
        button->OnClick().AddListener([this, panel, input] { INPUT_RECEIVED.Invoke(input, panel); }, this);
    };
    bind(panel->BuyButton, BankInput::BuyBooster);
    bind(panel->FreeButton, BankInput::FreeBooster);
    bind(panel->InfoButton, BankInput::BoosterInfo);
    bind(panel->MainButton(), BankInput::BoosterMain);
  }
}

void BankBoostersTabView::OnComponentDisabled() {
  for (BoostersView* panel : _boosterPanels) {
    if (!engine::Object::IsAlive(panel)) continue;
    // Must cover the same four buttons as OnComponentEnabled, or a re-enabled tab would report one
    // tap twice.
    for (engine::Button* button : {panel->BuyButton, panel->FreeButton, panel->InfoButton, panel->MainButton()})
      if (engine::Object::IsAlive(button)) button->OnClick().RemoveListeners(this);
  }
}

}  // namespace game

PD_COMPONENT(game::BankBoostersTabView, "BankBoostersTabView")
