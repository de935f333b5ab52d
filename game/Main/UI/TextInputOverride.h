#pragma once
// The game's text input: reports its current text when it is selected.
#include <string>

#include "Main/Core/Event.h"
#include "engine/UI/InputField.h"

namespace game {

class TextInputOverride : public engine::InputField {
 public:
  Event<std::string> onSelect;

  void OnSelect(engine::BaseEventData& e) override;
  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TextInputOverride, "Game.UI.TextInputOverride")
