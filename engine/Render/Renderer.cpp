/*
 * Ranks a renderer by its layer name, gives it a private material on demand and registers its
 * fields.
 */
#include "engine/Render/Renderer.h"

#include "engine/Render/SortingLayers.h"
#include "engine/Resources/ComponentRegistry.h"

namespace engine {

int Renderer::SortingLayerIndex() const {
  return SortingLayers::IndexOf(_sortingLayer);
}

Material* Renderer::GetMaterial() {
  if (!_ownMaterial) {
    // With no shared material there is nothing to clone, so a new one is made.
    _material = _material ? _material->Clone() : std::make_shared<Material>("Default");
    _ownMaterial = true;
  }
  return _material.get();
}

void Renderer::DeclareFields(FieldList& f) {
  f.Add("sortingLayer", &Renderer::_sortingLayer);
  f.Add("sortingOrder", &Renderer::_sortingOrder);
  f.Add("material", &Renderer::_material);
}

}  // namespace engine
