/*
 * Writes a caller's text into the one text component bound from the template, and skips the write
 * when that component is not alive.
 */
#include "Restaurant/Level/UI/Huds/Pause/BlackScreenView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

void BlackScreenView::SetTxtWaitSomeTime(const std::string& text) {
  if (engine::Object::IsAlive(_txtWaitSomeTime)) _txtWaitSomeTime->SetText(text);
}

void BlackScreenView::DeclareFields(engine::FieldList& f) {
  f.Add("_txtWaitSomeTime", &BlackScreenView::_txtWaitSomeTime);
}

}  // namespace game

PD_COMPONENT(game::BlackScreenView, "BlackScreenView")
