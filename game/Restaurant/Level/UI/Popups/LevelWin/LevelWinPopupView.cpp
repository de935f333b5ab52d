#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game {

void LevelWinPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowView::DeclareFields(f);
  f.Add("_btnWin", &LevelWinPopupView::_btnWin);
  f.Add("_rewardsText", &LevelWinPopupView::_rewardsText);
}

void LevelWinPopupView::OnComponentEnabled() {
  BaseWindowView::OnComponentEnabled();
  AddListener(_btnWin, LevelWinInput::Win);
}

}  // namespace game

PD_COMPONENT(game::LevelWinPopupView, "LevelWinPopupView")
