/*
 * Declares the inherited graphic fields first, then adds its own maskable flag.
 */
#include "engine/UI/MaskableGraphic.h"

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

void MaskableGraphic::DeclareFields(FieldList& f) {
  Graphic::DeclareFields(f);
  f.Add("maskable", &MaskableGraphic::_maskable);
}

}  // namespace engine
