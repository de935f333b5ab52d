/*
 * Forwards clicks of the bound button to PAUSE_CLICK between enable and disable.
 */
#include "Restaurant/Level/UI/Huds/Pause/PauseHudView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void PauseHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_pauseBtn", &PauseHudView::_pauseBtn);
}

void PauseHudView::OnComponentEnabled() {
  if (_pauseBtn != nullptr) _pauseBtn->OnClick().AddListener([this] { PAUSE_CLICK.Invoke(); }, this);
}

void PauseHudView::OnComponentDisabled() {
  // Without this, a second enable would add a second forwarder and one click would raise
  // PAUSE_CLICK twice.
  if (_pauseBtn != nullptr) _pauseBtn->OnClick().RemoveAllListeners();
}

}  // namespace game

PD_COMPONENT(game::PauseHudView, "PauseHudView")
