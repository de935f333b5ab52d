/*
 * Registers the group's layer and order fields under the names "sortingLayer" and "sortingOrder".
 */
#include "engine/Render/SortingGroup.h"

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

void SortingGroup::DeclareFields(FieldList& f) {
  f.Add("sortingLayer", &SortingGroup::_sortingLayer);
  f.Add("sortingOrder", &SortingGroup::_sortingOrder);
}

}  // namespace engine
