#pragma once
// A text input: its text shows in its text component (the placeholder while
// empty), typing appends while it is focused, and it raises value-changed,
// end-edit and select events. The game's input class derives from it and
// extends the selection hook.
#include <string>

#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class Text;

class InputField : public Selectable {
 public:
  const std::string& GetText() const { return _text; }
  virtual void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  Text* TextComponent() const { return _textComponent; }
  void SetTextComponent(Text* t) {
    _textComponent = t;
    Refresh();
  }
  Graphic* Placeholder() const { return _placeholder; }
  void SetPlaceholder(Graphic* g) {
    _placeholder = g;
    Refresh();
  }
  // 0 = no limit (characters, not bytes).
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int n) { _characterLimit = n < 0 ? 0 : n; }
  bool IsFocused() const { return _focused; }

  void ActivateInputField();
  void DeactivateInputField();
  // Typed text (UTF-8), while focused.
  void AppendText(const std::string& typed);
  void Backspace();

  UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
  UIEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }
  UIEvent<const std::string&>& OnSelectEvent() { return _onSelect; }

  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;

 private:
  void Set(std::string text, bool notify);
  void Refresh();
  std::string _text;
  Text* _textComponent = nullptr;
  Graphic* _placeholder = nullptr;
  int _characterLimit = 0;
  bool _focused = false;
  UIEvent<const std::string&> _onValueChanged, _onEndEdit, _onSelect;
};

}  // namespace engine
