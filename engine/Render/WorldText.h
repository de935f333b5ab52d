#pragma once
// Rich text drawn in the world (a renderer sorting with the sprites), in the
// rect of its rect transform or, without one, a box of the given size around
// its position. The game's world text class derives from it.
#include <string>

#include "engine/Render/Renderer.h"
#include "engine/Render/TextContent.h"

namespace engine {

class WorldText : public Renderer {
 public:
  const std::string& GetText() const { return _content.text; }
  virtual void SetText(std::string text);
  const std::shared_ptr<FontAsset>& Font() const { return _content.font; }
  virtual void SetFont(std::shared_ptr<FontAsset> font);
  FontAsset* ResolvedFont() const { return _content.ResolvedFont(); }
  const std::shared_ptr<Material>& FontSharedMaterial() const { return _content.fontMaterial; }
  virtual void SetFontSharedMaterial(std::shared_ptr<Material> material);
  float FontSize() const { return _content.fontSize; }
  void SetFontSize(float size) {
    _content.fontSize = size;
    _content.MarkDirty();
  }
  Color GetColor() const { return _color; }
  void SetColor(const Color& c) { _color = c; }
  TextHorizontalAlign HorizontalAlignment() const { return _content.horizontal; }
  void SetHorizontalAlignment(TextHorizontalAlign a) {
    _content.horizontal = a;
    _content.MarkDirty();
  }
  TextVerticalAlign VerticalAlignment() const { return _content.vertical; }
  void SetVerticalAlignment(TextVerticalAlign a) {
    _content.vertical = a;
    _content.MarkDirty();
  }
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 s) { _size = s; }
  void SetAllDirty() { _content.MarkDirty(); }
  TextContent& Content() { return _content; }

  Rect Bounds() const override;
  void Draw(RenderContext& context) override;
  static void DeclareFields(FieldList& f);

 protected:
  Rect LocalRect() const;
  TextContent _content;
  Color _color = Color::White();
  Vector2 _size{4, 1};
};

}  // namespace engine
