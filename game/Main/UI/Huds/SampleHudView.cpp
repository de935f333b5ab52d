/*
 * Binds the template's "_label" text and sets its content, doing nothing when that text is not
 * alive.
 */
#include "Main/UI/Huds/SampleHudView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

void SampleHudView::SetLabel(const std::string& text) {
  if (engine::Object::IsAlive(_label)) _label->SetText(text);
}

void SampleHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_label", &SampleHudView::_label);
}

}  // namespace game

PD_COMPONENT(game::SampleHudView, "SampleHudView")
