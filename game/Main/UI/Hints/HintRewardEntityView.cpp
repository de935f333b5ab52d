/*
 * Shows a reward's count in its label, with a separate pattern for unlimited lives.
 */
#include "Main/UI/Hints/HintRewardEntityView.h"

#include <string>

#include "Main/Utils/StringUtil.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

void HintRewardEntityView::SetValue(std::shared_ptr<Entity> value) {
  // With no live label or no reward, both the text and the stored value stay as they were.
  if (!engine::Object::IsAlive(_text) || !value) return;
  const char* pattern = value->Id == EntityType::UnlimitedLives ? kLivesPattern : kValuePattern;
  _text->SetText(StringUtil::Format(pattern, {std::to_string(value->Count)}));
  // Moved last, because the lines above still read value.
  _value = std::move(value);
}

void HintRewardEntityView::DeclareFields(engine::FieldList& f) {
  f.Add("EntityType", &HintRewardEntityView::_entityType);
  f.Add("_text", &HintRewardEntityView::_text);
}

}  // namespace game

PD_COMPONENT(game::HintRewardEntityView, "HintRewardEntityView")
