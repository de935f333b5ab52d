#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void LevelGoalFailedPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowView::DeclareFields(f);
  f.Add("_btnContinue", &LevelGoalFailedPopupView::_btnContinue);
}

void LevelGoalFailedPopupView::OnComponentEnabled() {
  BaseWindowView::OnComponentEnabled();
  AddListener(_btnContinue, LevelGoalFailedInput::Continue);
}

}  // namespace game

PD_COMPONENT(game::LevelGoalFailedPopupView, "LevelGoalFailedPopupView")
