#pragma once
// A hint bubble with a text. SetInfoText writes the text; InitEffectText
// starts the bubble's self-typing text when its template has one.
#include <string>

#include "Main/UI/Hints/BaseHintView.h"

namespace engine {
class Component;
class FieldList;
class Text;
}  // namespace engine

namespace game {

class HintView : public BaseHintView {
 public:
  void SetInfoText(const std::string& text);
  std::string InfoText() const;
  void InitEffectText();

  engine::Text* TextField() const { return _text; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  engine::Text* _text = nullptr;
  // An IHintTextEffect; optional.
  engine::Component* _effectText = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::HintView, "Game.UI.Hints.HintView")
