/*
 * Writes a hint's text and starts its optional text effect; a component that is unset or no longer
 * alive is skipped.
 */
#include "Main/UI/Hints/HintView.h"

#include "Main/UI/Hints/IHintTextEffect.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

void HintView::SetInfoText(const std::string& text) {
  if (engine::Object::IsAlive(_text)) _text->SetText(text);
}

std::string HintView::InfoText() const {
  return engine::Object::IsAlive(_text) ? _text->GetText() : std::string();
}

void HintView::InitEffectText() {
  if (!engine::Object::IsAlive(_effectText)) return;
  // The field is typed as a plain Component, so the cast decides whether it can play; one without
  // IHintTextEffect is left alone.
  if (auto* effect = dynamic_cast<IHintTextEffect*>(_effectText)) effect->Play();
}

void HintView::DeclareFields(engine::FieldList& f) {
  BaseHintView::DeclareFields(f);
  f.Add("_text", &HintView::_text);
  f.Add("_effectText", &HintView::_effectText);
}

}  // namespace game

PD_COMPONENT(game::HintView, "HintView")
