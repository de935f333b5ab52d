/*
 * Draws one block of rich text, placed by the object's transform. Setters for the text, font and
 * alignment store into the content and mark it dirty, while colour and box size stay in this class
 * and are read anew at each draw. Bounds and Draw both take their box from LocalRect, so they
 * agree on where the text sits.
 */
#include "engine/Render/WorldText.h"

#include <algorithm>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"

namespace engine {

void WorldText::DeclareFields(FieldList& f) {
  Renderer::DeclareFields(f);
  // These go through setters, so a value from a template marks the content dirty too.
  f.AddProperty("text", &WorldText::GetText, &WorldText::SetText);
  f.AddProperty("font", &WorldText::Font, &WorldText::SetFont);
  f.AddProperty("fontMaterial", &WorldText::FontSharedMaterial, &WorldText::SetFontSharedMaterial);
  f.AddProperty("fontSize", &WorldText::FontSize, &WorldText::SetFontSize);
  f.AddProperty("horizontalAlignment", &WorldText::HorizontalAlignment, &WorldText::SetHorizontalAlignment);
  f.AddProperty("verticalAlignment", &WorldText::VerticalAlignment, &WorldText::SetVerticalAlignment);
  f.Add("color", &WorldText::_color);
  f.Add("size", &WorldText::_size);
}

void WorldText::SetText(std::string text) {
  _content.text = std::move(text);
  _content.MarkDirty();
}
void WorldText::SetFont(std::shared_ptr<FontAsset> font) {
  _content.font = std::move(font);
  _content.MarkDirty();
}
void WorldText::SetFontSharedMaterial(std::shared_ptr<Material> material) {
  _content.fontMaterial = std::move(material);
  _content.MarkDirty();
}

Rect WorldText::LocalRect() const {
  if (auto* rt = dynamic_cast<RectTransform*>(GetTransform())) return rt->GetRect();
  // The box is centred on the position: the default size 4x1 runs from (-2, -0.5) to (2, 0.5).
  return {-_size.x * 0.5f, -_size.y * 0.5f, _size.x, _size.y};
}

Rect WorldText::Bounds() const {
  Rect r = LocalRect();
  Vector3 a = GetTransform()->TransformPoint({r.XMin(), r.YMin(), 0});
  Vector3 b = GetTransform()->TransformPoint({r.XMax(), r.YMax(), 0});
  // A negative scale swaps the corners, so each axis is sorted again.
  return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void WorldText::Draw(RenderContext& context) {
  Color c = _color;
  if (_material) c = c * _material->MainColor();
  _content.Draw(context, GetTransform()->LocalToWorldMatrix(), LocalRect(), c);
}

}  // namespace engine
