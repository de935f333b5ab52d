/*
 * Declares the fitter's two per-axis modes as named fields; it does no sizing itself.
 */
#include "engine/UI/ContentSizeFitter.h"

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

void ContentSizeFitter::DeclareFields(FieldList& f) {
  f.Add("horizontalFit", &ContentSizeFitter::_horizontal);
  f.Add("verticalFit", &ContentSizeFitter::_vertical);
}

}  // namespace engine
