/*
 * Registers the layout overrides by name in the field list; the size fields start at -1, so an
 * element overrides nothing until one is set.
 */
#include "engine/UI/LayoutElement.h"

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

void LayoutElement::DeclareFields(FieldList& f) {
  f.Add("ignoreLayout", &LayoutElement::_ignoreLayout);
  f.Add("minWidth", &LayoutElement::_minWidth);
  f.Add("minHeight", &LayoutElement::_minHeight);
  f.Add("preferredWidth", &LayoutElement::_preferredWidth);
  f.Add("preferredHeight", &LayoutElement::_preferredHeight);
  f.Add("flexibleWidth", &LayoutElement::_flexibleWidth);
  f.Add("flexibleHeight", &LayoutElement::_flexibleHeight);
}

}  // namespace engine
