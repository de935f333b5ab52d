/*
 * Connects a text content object to the UI graphic system: setters change the content and mark it
 * and the graphic dirty, and DrawTo later draws it in the rect with the combined colour.
 * Measuring, link lookup and forced layout are passed to the same content, so they share its
 * settings and last layout.
 */
#include "engine/UI/Text.h"

#include "engine/Render/Camera.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"

namespace engine {

void Text::DeclareFields(FieldList& f) {
  MaskableGraphic::DeclareFields(f);
  // Bound through getters and setters, since the values live inside _content and a change must
  // mark it dirty. SetText, SetFont and SetFontSharedMaterial are virtual, so overrides take part.
  f.AddProperty("text", &Text::GetText, &Text::SetText);
  f.AddProperty("font", &Text::Font, &Text::SetFont);
  f.AddProperty("fontMaterial", &Text::FontSharedMaterial, &Text::SetFontSharedMaterial);
  f.AddProperty("fontSize", &Text::FontSize, &Text::SetFontSize);
  f.AddProperty("autoSize", &Text::AutoSize, &Text::SetAutoSize);
  f.AddProperty("fontSizeMin", &Text::FontSizeMin, &Text::SetFontSizeMin);
  f.AddProperty("fontSizeMax", &Text::FontSizeMax, &Text::SetFontSizeMax);
  f.AddProperty("horizontalAlignment", &Text::HorizontalAlignment, &Text::SetHorizontalAlignment);
  f.AddProperty("verticalAlignment", &Text::VerticalAlignment, &Text::SetVerticalAlignment);
  f.AddProperty("wordWrapping", &Text::WordWrapping, &Text::SetWordWrapping);
  f.AddProperty("richText", &Text::RichTextEnabled, &Text::SetRichTextEnabled);
  f.AddProperty("maxVisibleCharacters", &Text::MaxVisibleCharacters, &Text::SetMaxVisibleCharacters);
  f.AddProperty("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing);
  f.AddProperty("characterSpacing", &Text::CharacterSpacing, &Text::SetCharacterSpacing);
}

void Text::SetText(std::string text) {
  // Setting the same string again, as code that runs every frame may do, costs no new layout.
  if (text == _content.text) return;
  _content.text = std::move(text);
  Changed();
}

void Text::SetFont(std::shared_ptr<FontAsset> font) {
  _content.font = std::move(font);
  Changed();
}

void Text::SetFontSharedMaterial(std::shared_ptr<Material> material) {
  _content.fontMaterial = std::move(material);
  Changed();
}

void Text::SetAllDirty() {
  // The content keeps its own dirty mark, which the base class does not set.
  _content.MarkDirty();
  Graphic::SetAllDirty();
}

void Text::ForceMeshUpdate() {
  RectTransform* rt = GetRectTransform();
  Rect r = rt ? rt->GetRect() : Rect();
  _content.Layout(r.width, r.height, 1.0f);
}

float Text::PreferredWidth() {
  // Passes 0 instead of the rect's width, so the result does not depend on the current rect,
  // whereas the preferred height is measured for that width.
  return _content.PreferredSize(0).x;
}
float Text::PreferredHeight() {
  RectTransform* rt = GetRectTransform();
  return _content.PreferredSize(rt ? rt->GetRect().width : 0).y;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  // The mesh is left empty because DrawTo draws the text through _content; vertices added here
  // would be separate from it.
  vh.Clear();
}

void Text::DrawTo(RenderContext& context, float alpha) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Color c = _color * _tint;
  c.a *= alpha;
  // Fully transparent text is skipped before the material's colour is applied and anything is
  // drawn.
  if (c.a <= 0) return;
  Color tinted = c;
  if (_material) tinted = tinted * _material->MainColor();
  _content.Draw(context, GetTransform()->LocalToWorldMatrix(), rt->GetRect(), tinted);
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
  RectTransform* rt = GetRectTransform();
  if (!rt) return -1;
  // Without a camera the screen point is taken directly as a world position, which fits a canvas
  // whose world units are screen pixels.
  Vector3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                         : Vector3(screenPoint.x, screenPoint.y, 0);
  Vector3 local = GetTransform()->InverseTransformPoint(world);
  return _content.FindLink(rt->GetRect(), {local.x, local.y});
}

std::string Text::LinkId(int index) const {
  const auto& links = _content.LastLayout().links;
  // The index refers to the last layout, so use it before the text is laid out again. The -1 that
  // FindIntersectingLink gives for no link yields an empty id, so its result can be passed
  // straight in.
  return index >= 0 && static_cast<size_t>(index) < links.size() ? links[static_cast<size_t>(index)].id : "";
}

}  // namespace engine
