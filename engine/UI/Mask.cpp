/*
 * Registers the mask's one stored field by name through a member pointer.
 */
#include "engine/UI/Mask.h"

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

void Mask::DeclareFields(FieldList& f) {
  f.Add("showMaskGraphic", &Mask::_showMaskGraphic);
}

}  // namespace engine
