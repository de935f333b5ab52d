/*
 * Caches a text layout and the meshes made from it, and draws them one atlas page at a time. Draw
 * works out the pixel density, calls Layout, then BuildMeshes, then submits the pages. Layout
 * raises the mesh flag whenever it rebuilds, so the meshes must be built after it. PreferredSize
 * measures separately and leaves the cache untouched.
 */
#include "engine/Render/TextContent.h"

#include <cmath>

#include "engine/Render/FontFace.h"

namespace engine {
namespace {
// Compares the style values rather than the material pointer, so a material edited in place still
// triggers new meshes.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.face == b.face && a.outline == b.outline && a.outlineWidth == b.outlineWidth &&
         a.shadow == b.shadow && a.shadowOffset == b.shadowOffset;
}
}  // namespace

FontAsset* TextContent::ResolvedFont() const {
  if (font) return font.get();
  auto d = FontAsset::Default();
  return d.get();
}

const Material* TextContent::ResolvedMaterial() const {
  if (fontMaterial) return fontMaterial.get();
  FontAsset* f = ResolvedFont();
  return f ? f->GetMaterial().get() : nullptr;
}

const TextLayoutResult& TextContent::Layout(float width, float height, float pixelsPerUnit) {
  FontAsset* f = ResolvedFont();
  TextLayoutSettings s;
  if (f) s.font = f->Files();
  s.fontSize = fontSize;
  // Rounding to 1/64 steps keeps tiny scale changes from forcing a new layout: 1.005 becomes 1.0,
  // while 1.01 becomes 1.015625. The lower limit keeps the density above zero.
  s.pixelsPerUnit = std::max(0.05f, std::round(pixelsPerUnit * 64.0f) / 64.0f);
  s.width = width;
  s.height = height;
  s.horizontal = horizontal;
  s.vertical = vertical;
  s.wrap = wordWrap;
  s.autoSize = autoSize;
  s.minSize = fontSizeMin;
  s.maxSize = fontSizeMax;
  s.maxVisibleCharacters = maxVisibleCharacters;
  s.lineSpacing = lineSpacing;
  s.characterSpacing = characterSpacing;
  // The text and the rich text flag are not part of the settings, so they are compared on their
  // own.
  if (_dirty || !(s == _settings) || _laidText != text || _laidRich != richText) {
    _settings = s;
    _laidText = text;
    _laidRich = richText;
    _dirty = false;
    _meshDirty = true;
    if (!f) {
      _layout = TextLayoutResult();
      _layout.fontMissing = true;
    } else {
      _layout = TextLayout::Build(RichTextParser::Parse(text, richText), s);
    }
  }
  return _layout;
}

Vector2 TextContent::PreferredSize(float width) {
  FontAsset* f = ResolvedFont();
  if (!f) return {};
  TextLayoutSettings s;
  s.font = f->Files();
  // Measures auto-sized text at its largest size, in a practically unlimited height. A width of
  // zero or less turns wrapping off.
  s.fontSize = autoSize ? fontSizeMax : fontSize;
  s.width = wordWrap ? width : 1e6f;
  s.height = 1e6f;
  s.wrap = wordWrap && width > 0;
  s.lineSpacing = lineSpacing;
  s.characterSpacing = characterSpacing;
  TextLayoutResult r = TextLayout::Build(RichTextParser::Parse(text, richText), s);
  return {r.preferredWidth, r.preferredHeight};
}

void TextContent::BuildMeshes(const Rect& rect, const Color& color, float ppu) {
  const Material* m = ResolvedMaterial();
  TextStyle style = m ? m->Style() : TextStyle();
  if (!_meshDirty && rect == _meshRect && color == _meshColor && SameStyle(style, _meshStyle)) return;
  _meshDirty = false;
  _meshRect = rect;
  _meshColor = color;
  _meshStyle = style;
  for (auto& p : _pages) p.Clear();
  float left = rect.XMin(), top = rect.YMax();
  // Appends a quad for each glyph, shifted by dx, dy. A fixed colour replaces the glyph's colour
  // but takes on its alpha, so the shadow and outline fade with the text: alpha 0.8 under text at
  // 0.5 gives 0.4.
  auto addGlyphs = [&](float dx, float dy, const Color* fixed) {
    for (const LayoutGlyph& g : _layout.glyphs) {
      if (g.page < 0) continue;
      if (static_cast<size_t>(g.page) >= _pages.size()) _pages.resize(static_cast<size_t>(g.page) + 1);
      Color c = fixed ? *fixed : (g.color ? *g.color : color) * style.face;
      if (fixed) c.a *= (g.color ? g.color->a : color.a);
      float x0 = left + g.x0 + dx, x1 = left + g.x1 + dx;
      // Layout y grows downwards from the top of the rect and mesh y grows upwards: with the top
      // at 50, a glyph at 10 lands at 40.
      float y0 = top - g.y0 + dy, y1 = top - g.y1 + dy;
      UIVertex q[4] = {{{x0, y0, 0}, c, {g.u0, g.v0}, {0, 0}},
                       {{x1, y0, 0}, c, {g.u1, g.v0}, {1, 0}},
                       {{x1, y1, 0}, c, {g.u1, g.v1}, {1, 1}},
                       {{x0, y1, 0}, c, {g.u0, g.v1}, {0, 1}}};
      _pages[static_cast<size_t>(g.page)].AddQuad(q);
    }
  };
  (void)ppu;
  // Shadow first, then outline, then the face, so that within a page's mesh the face quads come
  // last.
  if (style.HasShadow()) addGlyphs(style.shadowOffset.x, style.shadowOffset.y, &style.shadow);
  if (style.HasOutline()) {
    float w = style.outlineWidth;
    // The diagonals use 0.7, close to the square root of one half, so all eight copies lie about
    // one outline width away.
    static const float dirs[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                     {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    for (const auto& d : dirs) addGlyphs(d[0] * w, d[1] * w, &style.outline);
  }
  addGlyphs(0, 0, nullptr);
}

void TextContent::Draw(RenderContext& context, const Matrix4x4& m, const Rect& rect, const Color& color) {
  if (text.empty()) return;
  // The length of the transformed x axis is the scale: text drawn at twice the size asks for twice
  // the pixels per unit, and a zero scale counts as 1.
  Vector3 unitX = m.MultiplyVector({1, 0, 0});
  float scale = std::sqrt(unitX.x * unitX.x + unitX.y * unitX.y);
  float ppu = context.PixelsPerUnit() * (scale > 0 ? scale : 1.0f);
  Layout(rect.width, rect.height, ppu);
  if (_layout.fontMissing) return;
  // A new atlas (fonts cleared) invalidates the cached meshes.
  uint64_t generation = FontFace::GlyphsRasterized();
  // A rasterised count below the remembered one means it started again. The settings may be
  // unchanged, so only the dirty flag makes Layout fetch new glyph coordinates.
  if (generation < _atlasGeneration) {
    _dirty = true;
    Layout(rect.width, rect.height, ppu);
  }
  _atlasGeneration = generation;
  BuildMeshes(rect, color, ppu);
  GlyphAtlas& atlas = FontFace::Atlas();
  for (size_t i = 0; i < _pages.size() && static_cast<int>(i) < atlas.PageCount(); ++i)
    context.DrawMesh(m, _pages[i], &atlas.Page(static_cast<int>(i)), Color::White(), nullptr);
}

int TextContent::FindLink(const Rect& rect, Vector2 p) const {
  // Converts the point to layout space, measured right and down from the rect's top left. The
  // boxes come from the last layout, so the rect should have the size used there.
  float x = p.x - rect.XMin(), y = rect.YMax() - p.y;
  for (size_t i = 0; i < _layout.links.size(); ++i)
    if (_layout.links[i].box.Contains({x, y})) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
