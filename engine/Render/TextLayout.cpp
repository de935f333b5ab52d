/*
 * Places styled characters into lines and produces glyph quads, underline bars and link boxes, in
 * units with y growing downwards from the top of the rect. BuildAt lays the text out at one base
 * size: it breaks the lines, measures them, then aligns and emits. Build calls it once for a fixed
 * size, or repeatedly to search for a size that fits.
 */
#include "engine/Render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/FontFace.h"

namespace engine {

// TextContent reuses its cached layout while this holds, so a new setting that affects layout must
// be compared here too.
bool TextLayoutSettings::operator==(const TextLayoutSettings& o) const {
  return font.regular == o.font.regular && font.bold == o.font.bold && font.italic == o.font.italic &&
         fontSize == o.fontSize && pixelsPerUnit == o.pixelsPerUnit && width == o.width &&
         height == o.height && horizontal == o.horizontal && vertical == o.vertical && wrap == o.wrap &&
         autoSize == o.autoSize && minSize == o.minSize && maxSize == o.maxSize &&
         maxVisibleCharacters == o.maxVisibleCharacters && lineSpacing == o.lineSpacing &&
         characterSpacing == o.characterSpacing;
}

namespace {

// A character on its line before alignment. It points into the RichText and at the glyph, so both
// must stay in place until BuildAt has emitted its output.
struct Placed {
  const StyledChar* ch;
  int index;
  FontFace* face;
  const Glyph* glyph;
  float size;     // units
  float advance;  // units
  float x;        // units, from the line start
};

struct Line {
  std::vector<Placed> items;
  float width = 0;
  float ascent = 0, descent = 0, height = 0;
};

// Chooses the font file and the pixel size: 36 units at 1.5 pixels per unit ask for 54 pixels. A
// style without its own file is synthesised. Bold wins when both are set, so bold italic uses the
// bold file, if there is one, with a synthetic slant.
FontFace* FaceFor(const TextLayoutSettings& s, const StyledChar& c, float size) {
  int px = std::max(1, static_cast<int>(std::lround(size * s.pixelsPerUnit)));
  const std::string* file = &s.font.regular;
  if (c.bold && !s.font.bold.empty()) file = &s.font.bold;
  if (c.italic && !c.bold && !s.font.italic.empty()) file = &s.font.italic;
  bool synthBold = c.bold && file != &s.font.bold;
  bool synthItalic = c.italic && file != &s.font.italic;
  return FontFace::Get(*file, px, synthBold, synthItalic);
}

TextLayoutResult BuildAt(const RichText& text, const TextLayoutSettings& s, float baseSize) {
  TextLayoutResult out;
  out.fontSize = baseSize;
  out.characterCount = static_cast<int>(text.chars.size());
  float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.0f;
  FontFace* baseFace =
      FontFace::Get(s.font.regular, std::max(1, static_cast<int>(std::lround(baseSize * ppu))), false, false);
  if (!baseFace) {
    out.fontMissing = true;
    return out;
  }
  // Starting with one line gives empty text the height of a line.
  std::vector<Line> lines(1);
  auto finishLine = [&](Line& line) {
    // The base face sets the minimum, so empty lines keep a height; larger characters can only
    // raise it. Descent is negated to become a positive distance below the baseline.
    line.ascent = baseFace->Ascent() / ppu;
    line.descent = -baseFace->Descent() / ppu;
    for (const Placed& p : line.items) {
      line.ascent = std::max(line.ascent, p.face->Ascent() / ppu);
      line.descent = std::max(line.descent, -p.face->Descent() / ppu);
    }
    line.height = std::max(line.ascent + line.descent, baseFace->LineSkip() / ppu) * s.lineSpacing;
  };
  float x = 0;
  int lastSpace = -1;  // index into the current line's items
  for (size_t i = 0; i < text.chars.size(); ++i) {
    const StyledChar& c = text.chars[i];
    if (c.code == U'\n') {
      lines.emplace_back();
      x = 0;
      lastSpace = -1;
      continue;
    }
    if (c.code == U'\r') continue;
    // An absolute size replaces the scaled base size, and the delta is added to either: base 36 at
    // scale 0.5 with delta 4 gives 22.
    float size = (c.sizeAbsolute > 0 ? c.sizeAbsolute : baseSize * c.sizeScale) + c.sizeDelta;
    // At least one pixel, whatever the units (world text sizes are fractions of a unit).
    size = std::max(size, 1.0f / ppu);
    FontFace* face = FaceFor(s, c, size);
    if (!face) face = baseFace;
    const Glyph& g = face->GetGlyph(c.code == U'\t' ? U' ' : c.code);
    float advance = g.advance / ppu + s.characterSpacing;
    if (c.code == U'\t') advance *= 4;
    Line* line = &lines.back();
    if (!line->items.empty()) {
      const Placed& prev = line->items.back();
      // Kerning applies within one face only, and the first character of a line has no neighbour
      // to kern with.
      if (prev.face == face) x += face->Kerning(prev.ch->code, c.code) / ppu;
    }
    bool isSpace = c.code == U' ' || c.code == U'\t';
    // Spaces never start a new line; they may run past the edge. A line also takes its first
    // character whatever its width, so a very narrow rect still makes progress.
    if (s.wrap && !isSpace && x + advance > s.width + 0.01f && !line->items.empty()) {
      Line next;
      if (lastSpace >= 0) {
        // Move the word after the last space to a new line.
        size_t first = static_cast<size_t>(lastSpace) + 1;
        // If the last space ends at 60 and the word after it starts there, with x at 95, the word
        // moves back by 60 and x becomes 35. When the space is the last item there is no word to
        // move, and x itself is the shift.
        float shift = first < line->items.size() ? line->items[first].x : x;
        for (size_t k = static_cast<size_t>(lastSpace) + 1; k < line->items.size(); ++k) {
          Placed p = line->items[k];
          p.x -= shift;
          next.items.push_back(p);
        }
        line->items.resize(static_cast<size_t>(lastSpace) + 1);
        x -= shift;
      } else {
        // With no space to break at, the line splits in front of this character.
        x = 0;
      }
      lines.push_back(std::move(next));
      // Adding a line can reallocate the vector, so the pointer has to be taken again.
      line = &lines.back();
      lastSpace = -1;
    }
    line->items.push_back({&c, static_cast<int>(i), face, &g, size, advance, x});
    if (isSpace) lastSpace = static_cast<int>(line->items.size()) - 1;
    x += advance;
  }
  // Widths without trailing spaces.
  for (Line& line : lines) {
    finishLine(line);
    float w = 0;
    for (const Placed& p : line.items) {
      bool isSpace = p.ch->code == U' ' || p.ch->code == U'\t';
      // Only visible characters extend the width, so trailing spaces do not push centred or
      // right-aligned lines off.
      if (!isSpace) w = p.x + p.advance;
    }
    line.width = w;
  }
  float total = 0;
  for (const Line& line : lines) {
    total += line.height;
    out.preferredWidth = std::max(out.preferredWidth, line.width);
  }
  out.preferredHeight = total;
  out.lineCount = static_cast<int>(lines.size());
  float y = 0;
  // Text taller than the rect gives a negative start here and spills over the top.
  if (s.vertical == TextVerticalAlign::Middle) y = (s.height - total) * 0.5f;
  if (s.vertical == TextVerticalAlign::Bottom) y = s.height - total;
  GlyphAtlas& atlas = FontFace::Atlas();
  const float page = static_cast<float>(GlyphAtlas::kPageSize);
  for (const Line& line : lines) {
    float lx = 0;
    if (s.horizontal == TextHorizontalAlign::Center) lx = (s.width - line.width) * 0.5f;
    if (s.horizontal == TextHorizontalAlign::Right) lx = s.width - line.width;
    float baseline = y + line.ascent;
    for (const Placed& p : line.items) {
      // The limit counts positions in the source text, line breaks included, and a negative limit
      // shows everything. Lines were measured before this, so revealing text step by step does not
      // move it.
      if (s.maxVisibleCharacters >= 0 && p.index >= s.maxVisibleCharacters) break;
      const Glyph& g = *p.glyph;
      float gx = lx + p.x;
      float top = baseline - p.face->Ascent() / ppu;
      // A glyph without an atlas page adds no quad, but it still gets its underline and link box
      // below.
      if (g.rect.page >= 0) {
        LayoutGlyph lg;
        lg.x0 = gx + g.offsetX / ppu;
        lg.y0 = top + g.offsetY / ppu;
        lg.x1 = lg.x0 + g.rect.w / ppu;
        lg.y1 = lg.y0 + g.rect.h / ppu;
        lg.u0 = g.rect.x / page;
        lg.v0 = g.rect.y / page;
        lg.u1 = (g.rect.x + g.rect.w) / page;
        lg.v1 = (g.rect.y + g.rect.h) / page;
        lg.page = g.rect.page;
        lg.color = p.ch->color;
        lg.charIndex = p.index;
        lg.link = p.ch->link;
        out.glyphs.push_back(lg);
      }
      if (p.ch->underline) {
        LayoutGlyph bar;
        // At least one pixel thick; at size 36 the bar is 2.16 units.
        float thickness = std::max(1.0f / ppu, p.size * 0.06f);
        bar.x0 = gx;
        bar.x1 = gx + p.advance;
        bar.y0 = baseline + p.size * 0.1f;
        bar.y1 = bar.y0 + thickness;
        // Both corners share one white texel, so the bar takes its plain colour from the vertices
        // and can be drawn with page 0.
        bar.u0 = bar.u1 = atlas.WhiteU();
        bar.v0 = bar.v1 = atlas.WhiteV();
        bar.page = 0;
        bar.color = p.ch->color;
        bar.charIndex = p.index;
        bar.link = p.ch->link;
        bar.isLine = true;
        out.glyphs.push_back(bar);
      }
      if (p.ch->link >= 0) {
        Rect box = Rect::MinMaxRect(gx, y, gx + p.advance, y + line.height);
        const std::string& id = text.links[static_cast<size_t>(p.ch->link)];
        // Neighbouring characters of a link on one line grow a single box. A link that wraps gets
        // a box per line, because the y differs.
        if (!out.links.empty() && out.links.back().id == id &&
            std::fabs(out.links.back().box.y - box.y) < 0.001f) {
          Rect& b = out.links.back().box;
          b = Rect::MinMaxRect(std::min(b.XMin(), box.XMin()), b.YMin(), std::max(b.XMax(), box.XMax()),
                               b.YMax());
        } else {
          out.links.push_back({id, box});
        }
      }
    }
    y += line.height;
  }
  return out;
}

}  // namespace

TextLayoutResult TextLayout::Build(const RichText& text, const TextLayoutSettings& settings) {
  if (!settings.autoSize) return BuildAt(text, settings, settings.fontSize);
  // Largest size in [min, max] whose layout fits the rect.
  float lo = std::min(settings.minSize, settings.maxSize), hi = std::max(settings.minSize, settings.maxSize);
  auto fits = [&](const TextLayoutResult& r) {
    return r.preferredWidth <= settings.width + 0.01f && r.preferredHeight <= settings.height + 0.01f;
  };
  TextLayoutResult best = BuildAt(text, settings, hi);
  // A missing font ends the search as well, since other sizes would have nothing to measure.
  if (fits(best) || best.fontMissing) return best;
  best = BuildAt(text, settings, lo);
  // Text that overflows even at the smallest size is returned at that size.
  if (!fits(best)) return best;
  // From here lo fits and hi does not, and halving keeps it so. Between 18 and 72, if sizes up to
  // 30 fit, it tries 45, 31, 24, 27, 29 and 30; the next midpoint rounds down to 30, which equals
  // lo, and the search stops.
  for (int step = 0; step < 8 && hi - lo > 0.5f; ++step) {
    float mid = std::floor((lo + hi) * 0.5f);
    if (mid <= lo) break;
    TextLayoutResult r = BuildAt(text, settings, mid);
    if (fits(r)) {
      lo = mid;
      best = std::move(r);
    } else {
      hi = mid;
    }
  }
  return best;
}

}  // namespace engine
