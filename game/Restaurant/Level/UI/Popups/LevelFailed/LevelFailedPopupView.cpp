#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void LevelFailedPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowView::DeclareFields(f);
  f.Add("_btnRetry", &LevelFailedPopupView::_btnRetry);
}

void LevelFailedPopupView::OnComponentEnabled() {
  BaseWindowView::OnComponentEnabled();
  AddListener(_btnRetry, LevelFailedInput::Retry);
}

}  // namespace game

PD_COMPONENT(game::LevelFailedPopupView, "LevelFailedPopupView")
