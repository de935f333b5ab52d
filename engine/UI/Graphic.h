#pragma once
// Base of everything a canvas draws: a colour, a material, a mesh filled in
// the rect transform's local space, and whether it catches pointer rays.
// Subclasses fill the mesh in OnPopulateMesh; the mesh is rebuilt when it is
// marked dirty or the rect changes size. The game's image and text classes
// derive from the engine's and override the hooks below (all virtual).
#include <memory>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Render/Material.h"
#include "engine/Render/PixelBuffer.h"
#include "engine/Render/RenderContext.h"
#include "engine/Render/VertexHelper.h"
#include "engine/Scene/Component.h"

namespace engine {

class Canvas;
class RectTransform;
class FieldList;

class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  virtual void SetColor(const Color& color);
  // The shared material; null draws with the default look.
  const std::shared_ptr<Material>& GetMaterial() const { return _material; }
  virtual void SetMaterial(std::shared_ptr<Material> material);
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  RectTransform* GetRectTransform() const;
  // The nearest canvas above (or on) this object.
  Canvas* GetCanvas() const;

  // The colour multiplier of button states (tint transitions).
  Color TintColor() const { return _tint; }
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  void SetVerticesDirty() { _verticesDirty = true; }
  void SetMaterialDirty() { _verticesDirty = true; }
  void SetLayoutDirty() { _verticesDirty = true; }
  virtual void SetAllDirty() { _verticesDirty = true; }
  bool IsDirty() const { return _verticesDirty; }

  // The engine calls this after its animation system changed properties.
  virtual void OnDidApplyAnimationProperties() { SetAllDirty(); }

  // Rebuilds the mesh when needed (the renderer calls it before drawing).
  void UpdateGeometry();
  const VertexHelper& Mesh() const { return _mesh; }
  // The texture the mesh samples (null: plain colour).
  virtual const PixelBuffer* MainTexture() const { return nullptr; }
  // Draws the mesh; text draws several batches.
  virtual void DrawTo(RenderContext& context, float alpha);

  // Layout sizes of the content (negative: no preference).
  virtual float PreferredWidth() { return -1.0f; }
  virtual float PreferredHeight() { return -1.0f; }

  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Fills the mesh; the default is a quad over the rect in the colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  // A rect quad helper (corners of `r` in local space, uv and local 0..1).
  static void AddRectQuad(VertexHelper& vh, const Rect& r, const Color& c, float u0, float v0, float u1,
                          float v1);

  Color _color = Color::White();
  std::shared_ptr<Material> _material;
  bool _raycastTarget = true;
  Color _tint = Color::White();
  VertexHelper _mesh;
  bool _verticesDirty = true;
  Rect _builtRect;
};

}  // namespace engine

// Kept for includers of the former combined header.
#include "engine/UI/MaskableGraphic.h"
