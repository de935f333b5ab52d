#pragma once
// Base of the world renderers (sprites, paths, world text, particles): a
// sorting layer and order, a material, world bounds and a draw call. All of
// them sort together with the canvases a camera draws.
#include <memory>
#include <string>

#include "engine/Math/Rect.h"
#include "engine/Render/Material.h"
#include "engine/Render/RenderContext.h"
#include "engine/Render/SortingGroup.h"
#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

class Renderer : public Component {
 public:
  const std::string& SortingLayerName() const { return _sortingLayer; }
  void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
  int SortingLayerIndex() const;
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // The shared material (null: the default look).
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownMaterial = false;
  }
  // This renderer's own copy of its material, made on first use, so that
  // changing it changes no other renderer.
  Material* GetMaterial();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  // Drawn when enabled and active.
  bool IsVisible() const { return IsActiveAndEnabled(); }
  // World-space bounds (x and y).
  virtual Rect Bounds() const = 0;
  virtual void Draw(RenderContext& context) = 0;

  static void DeclareFields(FieldList& f);

 protected:
  std::string _sortingLayer = "Default";
  int _sortingOrder = 0;
  std::shared_ptr<Material> _material;
  bool _ownMaterial = false;
};

}  // namespace engine
