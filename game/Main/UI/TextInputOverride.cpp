/*
 * Lets the engine's input field handle the selection first, then raises onSelect with the text
 * held at that moment.
 */
#include "Main/UI/TextInputOverride.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

void TextInputOverride::DeclareFields(engine::FieldList& f) {
  engine::InputField::DeclareFields(f);
}

void TextInputOverride::OnSelect(engine::BaseEventData& e) {
  engine::InputField::OnSelect(e);
  onSelect.Invoke(GetText());
}

}  // namespace game

PD_COMPONENT(game::TextInputOverride, "TextInputOverride")
