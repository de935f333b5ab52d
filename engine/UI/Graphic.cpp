/*
 * Keeps the mesh of a UI element in step with its rect and colour, and draws it. Setters only
 * raise a dirty flag; the rebuild waits for UpdateGeometry, which DrawTo calls first and which
 * passes the cleared mesh to OnPopulateMesh. The tint stays apart from the colour and is applied
 * when drawing, so changing it needs no rebuild.
 */
#include "engine/UI/Graphic.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"

namespace engine {

void Graphic::DeclareFields(FieldList& f) {
  f.Add("color", &Graphic::_color);
  f.Add("material", &Graphic::_material);
  f.Add("raycastTarget", &Graphic::_raycastTarget);
}

void Graphic::SetColor(const Color& color) {
  // Setting the same colour again costs no rebuild.
  if (_color == color) return;
  _color = color;
  SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  SetMaterialDirty();
}

RectTransform* Graphic::GetRectTransform() const {
  return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
  return GetComponentInParent<Canvas>(true);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
  (void)duration;
  (void)ignoreTimeScale;
  // Without useAlpha the tint keeps its alpha, so a value from CrossFadeAlpha survives.
  _tint = useAlpha ? target : Color(target.r, target.g, target.b, _tint.a);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  (void)duration;
  (void)ignoreTimeScale;
  _tint.a = alpha;
}

void Graphic::OnEnable() {
  SetAllDirty();
}
void Graphic::OnDisable() {}
void Graphic::OnDestroy() {}

void Graphic::UpdateGeometry() {
  RectTransform* rt = GetRectTransform();
  Rect r = rt ? rt->GetRect() : Rect();
  // The rect is compared as well, since it can change without a setter here being called.
  if (!_verticesDirty && r == _builtRect) return;
  _builtRect = r;
  // Cleared before the mesh is filled, so a mark made during OnPopulateMesh leads to another
  // rebuild.
  _verticesDirty = false;
  _mesh.Clear();
  OnPopulateMesh(_mesh);
}

void Graphic::AddRectQuad(VertexHelper& vh, const Rect& r, const Color& c, float u0, float v0, float u1,
                          float v1) {
  // Corners run clockwise from the top left, with v0 on the top edge.
  UIVertex q[4] = {{{r.XMin(), r.YMax(), 0}, c, {u0, v0}, {0, 0}},
                   {{r.XMax(), r.YMax(), 0}, c, {u1, v0}, {1, 0}},
                   {{r.XMax(), r.YMin(), 0}, c, {u1, v1}, {1, 1}},
                   {{r.XMin(), r.YMin(), 0}, c, {u0, v1}, {0, 1}}};
  vh.AddQuad(q);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  AddRectQuad(vh, rt->GetRect(), _color, 0, 0, 1, 1);
}

void Graphic::DrawTo(RenderContext& context, float alpha) {
  UpdateGeometry();
  Color tint = _tint;
  tint.a *= alpha;
  if (tint.a <= 0.0f) return;
  context.DrawMesh(GetTransform()->LocalToWorldMatrix(), _mesh, MainTexture(), tint, _material.get());
}

}  // namespace engine
