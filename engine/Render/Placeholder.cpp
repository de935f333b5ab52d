#include "engine/Render/Placeholder.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/FontFace.h"
#include "engine/Render/Rasterizer.h"
#include "engine/Resources/FontAsset.h"

namespace engine {

Color Placeholder::ColorFor(const std::string& name) {
  // An FNV-1a hash: unsigned arithmetic wraps, so a name gives the same hue on every platform,
  // which std::hash does not promise.
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  float hue = static_cast<float>(h % 360u);
  float s = 0.55f, v = 0.85f;
  // HSV to RGB. For hue 90, c is 0.4675, x is half of that and m is 0.3825; sector 1 then gives
  // about (0.62, 0.85, 0.38).
  float c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  int sector = static_cast<int>(hue / 60.0f) % 6;
  switch (sector) {
    case 0:
      r = c;
      g = x;
      break;
    case 1:
      r = x;
      g = c;
      break;
    case 2:
      g = c;
      b = x;
      break;
    case 3:
      g = x;
      b = c;
      break;
    case 4:
      r = x;
      b = c;
      break;
    default:
      r = c;
      b = x;
      break;
  }
  return {r + m, g + m, b + m, 1.0f};
}

std::shared_ptr<Sprite> Placeholder::MakeSprite(const ArtEntry& entry) {
  int w = static_cast<int>(entry.size.x), h = static_cast<int>(entry.size.y);
  auto texture = std::make_shared<Texture2D>(w, h);
  PixelBuffer& px = texture->Pixels();
  Color fill = entry.color.value_or(ColorFor(entry.name));
  Color rim = fill * 0.6f;
  rim.a = 1.0f;
  float minBorder = 1e9f;
  for (float b : {entry.border.x, entry.border.y, entry.border.z, entry.border.w})
    if (b > 0) minBorder = std::min(minBorder, b);
  // The corner radius stays within the smallest positive border, so slicing does not cut through a
  // curve: a 100 x 50 sprite with a border of 8 gets min(10, 8) = 8.
  float radius = std::min(static_cast<float>(std::min(w, h)) * 0.2f, minBorder < 1e9f ? minBorder : 1e9f);
  float rimWidth = std::max(2.0f, static_cast<float>(std::min(w, h)) * 0.04f);
  const Rgba8 fillBytes{Color::ToByte(fill.r), Color::ToByte(fill.g), Color::ToByte(fill.b), 255};
  const Rgba8 rimBytes{Color::ToByte(rim.r), Color::ToByte(rim.g), Color::ToByte(rim.b), 255};
  const uint32_t fillPacked = PixelBuffer::Pack(fillBytes);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = px.Row(y);
    for (int x = 0; x < w; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      // Most of the picture is plain fill, away from the rim and the corners.
      if (fx >= radius + rimWidth && fx <= w - radius - rimWidth && fy >= rimWidth && fy <= h - rimWidth) {
        row[x] = fillPacked;
        continue;
      }
      if (fy >= radius + rimWidth && fy <= h - radius - rimWidth && fx >= rimWidth && fx <= w - rimWidth) {
        row[x] = fillPacked;
        continue;
      }
      // The nearest point of the rectangle inset by the radius. The radius is at most a fifth of
      // the shorter side, which keeps both clamp ranges valid.
      float cx = std::clamp(fx, radius, w - radius), cy = std::clamp(fy, radius, h - radius);
      // Only the corners lie off the straight edges (hypot is slow, and this
      // runs for every pixel of every placeholder a level loads).
      float dx = fx - cx, dy = fy - cy;
      float d = dx == 0.0f ? std::fabs(dy) : (dy == 0.0f ? std::fabs(dx) : std::sqrt(dx * dx + dy * dy));
      // Distance inside the rounded outline.
      float inside = std::min({fx, fy, w - fx, h - fy});
      if (d > 0) inside = radius - d;
      // A pixel whose centre lies on the outline gets half alpha, which smooths the edge over one
      // pixel.
      float alpha = std::clamp(inside + 0.5f, 0.0f, 1.0f);
      if (alpha <= 0) continue;
      Rgba8 c = inside < rimWidth ? rimBytes : fillBytes;
      c.a = Color::ToByte(alpha);
      px.Set(x, y, c);
    }
  }
  // The label: the last part of the name, as large as fits. Sliced sprites
  // (with a border) stay plain, since slicing would stretch the label.
  std::string label = entry.name.substr(entry.name.find_last_of('/') + 1);
  bool sliced = entry.border.x > 0 || entry.border.y > 0 || entry.border.z > 0 || entry.border.w > 0;
  auto font = sliced ? nullptr : FontAsset::Default();
  if (font && !label.empty() && w >= 16 && h >= 12) {
    RichText text = RichTextParser::Parse(label, false);
    TextLayoutSettings s;
    s.font = font->Files();
    s.width = w - 2 * rimWidth - 4;
    s.height = h - 2 * rimWidth - 4;
    s.horizontal = TextHorizontalAlign::Center;
    s.vertical = TextVerticalAlign::Middle;
    s.wrap = true;
    s.autoSize = true;
    s.minSize = 6;
    // A height of 100 allows size 35, a height of 20 is raised to 8 and a height of 200 is capped
    // at 48, so the maximum stays above minSize.
    s.maxSize = std::max(8.0f, std::min(48.0f, h * 0.35f));
    TextLayoutResult layout = TextLayout::Build(text, s);
    Rasterizer raster(px);
    float ox = rimWidth + 2, oy = rimWidth + 2;
    GlyphAtlas& atlas = FontFace::Atlas();
    for (const LayoutGlyph& g : layout.glyphs) {
      RasterVertex q[4];
      // Corners run top left, top right, bottom right, bottom left, the order TryDrawAxisQuad
      // expects.
      float xs[4] = {g.x0, g.x1, g.x1, g.x0}, ys[4] = {g.y0, g.y0, g.y1, g.y1};
      float us[4] = {g.u0, g.u1, g.u1, g.u0}, vs[4] = {g.v0, g.v0, g.v1, g.v1};
      for (int i = 0; i < 4; ++i) {
        q[i].x = std::round(ox + xs[i]);
        q[i].y = std::round(oy + ys[i]);
        q[i].u = us[i];
        q[i].v = vs[i];
        q[i].r = q[i].g = q[i].b = 0.1f;
      }
      raster.DrawQuads(q, 4, &atlas.Page(g.page));
    }
  }
  texture->Apply();
  auto sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), entry.pivot,
                               entry.pixelsPerUnit, entry.border);
  sprite->SetPlaceholder(true);
  // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
  sprite->SetName(entry.name.substr(entry.name.find_last_of('/') + 1));
  sprite->SetResourcePath(entry.name);
  return sprite;
}

}  // namespace engine
