/*
 * Exposes the hint's kind to templates as the field "Type", stored in _type.
 */
#include "Main/UI/Hints/BaseHintView.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

void BaseHintView::DeclareFields(engine::FieldList& f) {
  f.Add("Type", &BaseHintView::_type);
}

}  // namespace game

PD_COMPONENT(game::BaseHintView, "BaseHintView")
