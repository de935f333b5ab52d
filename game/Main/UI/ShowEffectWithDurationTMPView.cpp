/*
 * Reveals a text by tweening an integer count from zero to its length and showing that many
 * characters. Each step goes through SetMaxVisibleCharacters, which limits the rich text and cuts
 * the plain one to match. The tween carries the view as its id, by which Play, Stop and Reset find
 * it. Text has to be set before Play, which reads the length once.
 */
#include "Main/UI/ShowEffectWithDurationTMPView.h"

#include <algorithm>

#include "engine/Render/RichTextParser.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Text.h"

namespace game {

void ShowEffectWithDurationTMPView::DeclareFields(engine::FieldList& f) {
  f.Add("_tmpText", &ShowEffectWithDurationTMPView::_tmpText);
  f.Add("_text", &ShowEffectWithDurationTMPView::_text);
  f.Add("_duration", &ShowEffectWithDurationTMPView::_duration);
}

std::string ShowEffectWithDurationTMPView::Text() const {
  return _tmpText != nullptr ? _tmpText->GetText() : std::string();
}

void ShowEffectWithDurationTMPView::SetText(const std::string& text) {
  if (_text != nullptr) _text->SetText(text);
  if (_tmpText != nullptr) _tmpText->SetText(text);
}

int ShowEffectWithDurationTMPView::Length() const {
  return static_cast<int>(engine::RichTextParser::DecodeUtf8(Text()).size());
}

void ShowEffectWithDurationTMPView::SetMaxVisibleCharacters(int count) {
  if (_tmpText == nullptr) return;
  _tmpText->SetMaxVisibleCharacters(count);
  if (_text != nullptr) {
    // Decoding to code points keeps the cut below from splitting a multi-byte UTF-8 character.
    const std::u32string chars = engine::RichTextParser::DecodeUtf8(_tmpText->GetText());
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size
    // and show everything; 8 on a five-character text shows 5.
    const size_t shown = std::min(chars.size(), static_cast<size_t>(std::max(0, count)));
    _text->SetText(engine::RichTextParser::EncodeUtf8(chars.substr(0, shown)));
  }
}

void ShowEffectWithDurationTMPView::Reset() {
  SetMaxVisibleCharacters(0);
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
}

void ShowEffectWithDurationTMPView::Play() {
  // Removes a run still going, so that two tweens don't write the same count.
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
  _countText = 0;
  SetMaxVisibleCharacters(0);
  engine::Tweens::To([this] { return _countText; },
                     [this](int value) {
                       _countText = value;
                       SetMaxVisibleCharacters(_countText);
                     },
                     Length(), _duration)
      .SetEase(engine::Ease::Linear)
      .SetId(this)
      .OnComplete([this] { COMPLETE_ANIMATION.Invoke(); });
}

void ShowEffectWithDurationTMPView::Stop() {
  engine::Tweens::Complete(this, true, engine::TweenMatch::Id);
}

}  // namespace game

PD_COMPONENT(game::ShowEffectWithDurationTMPView, "ShowEffectWithDurationTMPView")
