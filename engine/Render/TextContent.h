#pragma once
// The text, font, style and layout settings shared by the UI text and the
// world text, with the cached layout and the glyph meshes (one per page of
// the glyph atlas). Layout is redone only when something it depends on
// changes, so unchanging labels cost no glyph work after their first frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Render/Material.h"
#include "engine/Render/RenderContext.h"
#include "engine/Render/TextLayout.h"
#include "engine/Render/VertexHelper.h"
#include "engine/Resources/FontAsset.h"

namespace engine {

class TextContent {
 public:
  std::string text;
  std::shared_ptr<FontAsset> font;         // null: the default font asset
  std::shared_ptr<Material> fontMaterial;  // null: the font's own style
  float fontSize = 36.0f;
  bool autoSize = false;
  float fontSizeMin = 18.0f, fontSizeMax = 72.0f;
  TextHorizontalAlign horizontal = TextHorizontalAlign::Left;
  TextVerticalAlign vertical = TextVerticalAlign::Top;
  bool wordWrap = true;
  bool richText = true;
  int maxVisibleCharacters = 99999;
  float lineSpacing = 1.0f;
  float characterSpacing = 0.0f;

  FontAsset* ResolvedFont() const;
  const Material* ResolvedMaterial() const;
  // The layout in a rect of this size, glyphs sampled at `pixelsPerUnit`.
  const TextLayoutResult& Layout(float width, float height, float pixelsPerUnit);
  // Sizes the text wants (no wrapping for the width).
  Vector2 PreferredSize(float width);
  void MarkDirty() { _dirty = true; }

  // Draws the text in `rect` (local space of `localToWorld`).
  void Draw(RenderContext& context, const Matrix4x4& localToWorld, const Rect& rect, const Color& color);
  // Links under a local point (index into the layout's links, -1 when none).
  int FindLink(const Rect& rect, Vector2 localPoint) const;
  const TextLayoutResult& LastLayout() const { return _layout; }

 private:
  void BuildMeshes(const Rect& rect, const Color& color, float pixelsPerUnit);

  TextLayoutResult _layout;
  TextLayoutSettings _settings;
  std::string _laidText;
  bool _laidRich = true;
  bool _dirty = true;
  std::vector<VertexHelper> _pages;
  Rect _meshRect;
  Color _meshColor;
  TextStyle _meshStyle;
  bool _meshDirty = true;
  uint64_t _atlasGeneration = 0;
};

}  // namespace engine
