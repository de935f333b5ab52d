/*
 * Keeps the text of an input and mirrors it into the text component and placeholder. Typing,
 * deleting and the public setters all end in Set, which applies the limit, refreshes the display
 * and then raises the change event. Selection or a press gives focus, and deselection takes it
 * away.
 */
#include "engine/UI/InputField.h"

#include "engine/Events/BaseEventData.h"
#include "engine/Render/RichTextParser.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace engine {

void InputField::DeclareFields(FieldList& f) {
  Selectable::DeclareFields(f);
  f.AddProperty("text", &InputField::GetText, &InputField::SetText);
  f.Add("textComponent", &InputField::_textComponent);
  f.Add("placeholder", &InputField::_placeholder);
  f.Add("characterLimit", &InputField::_characterLimit);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::SetText(std::string text) {
  Set(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
  Set(std::move(text), false);
}

void InputField::Set(std::string text, bool notify) {
  if (_characterLimit > 0) {
    std::u32string chars = RichTextParser::DecodeUtf8(text);
    // Counts decoded characters, not bytes, so a limit of 3 never cuts a multi-byte character in
    // half.
    if (chars.size() > static_cast<size_t>(_characterLimit)) {
      chars.resize(static_cast<size_t>(_characterLimit));
      text = RichTextParser::EncodeUtf8(chars);
    }
  }
  // Compared after the cut, so typing past a full limit raises no event.
  if (text == _text) return;
  _text = std::move(text);
  Refresh();
  if (notify) _onValueChanged.Invoke(_text);
}

void InputField::Refresh() {
  if (_textComponent && Object::IsAlive(_textComponent)) {
    // Markup is turned off so that typed tags appear as plain characters.
    _textComponent->SetRichTextEnabled(false);
    _textComponent->SetText(_text);
  }
  if (_placeholder && Object::IsAlive(_placeholder)) _placeholder->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  _focused = true;
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before the event, so a handler that deactivates again returns at once and end-edit is
  // not raised twice.
  _focused = false;
  _onEndEdit.Invoke(_text);
}

void InputField::AppendText(const std::string& typed) {
  if (!_focused) return;
  SetText(_text + typed);
}

void InputField::Backspace() {
  if (!_focused || _text.empty()) return;
  // Decoded first so that a whole character is removed, not its last byte.
  std::u32string chars = RichTextParser::DecodeUtf8(_text);
  chars.pop_back();
  SetText(RichTextParser::EncodeUtf8(chars));
}

void InputField::OnSelect(BaseEventData& e) {
  Selectable::OnSelect(e);
  ActivateInputField();
  _onSelect.Invoke(_text);
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  ActivateInputField();
}

}  // namespace engine
