/*
 * Composes one sprite picture on a floating-point canvas with premultiplied alpha. Paint first
 * draws the background shape and works out the area left for the glyph, then crops the glyph to
 * its covered pixels, scales it into that area and lays it over the canvas. Greying comes last, on
 * the finished picture, and the output is converted back to straight alpha. The order matters:
 * PaintShape overwrites pixels, so it has to run on an empty canvas.
 */
#include "GlyphPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tools {
namespace {

// Premultiplied colour, each channel 0..255.
struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
};

// Starts fully transparent, rows from the top down. At does not check its arguments; callers keep
// them in range.
struct Image {
  int width = 0, height = 0;
  std::vector<Premul> pixels;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
  Premul& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Premul& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// The smallest box holding every pixel the glyph covers.
Box DrawnBox(const engine::PixelBuffer& glyph) {
  // The bounds start inside out, so the first covered pixel sets all four. If x1 is still -1
  // nothing was covered and the box has zero width, which Paint tests for.
  int x0 = glyph.Width(), y0 = glyph.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < glyph.Height(); ++y)
    for (int x = 0; x < glyph.Width(); ++x)
      if (glyph.Get(x, y).a > 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  // Both ends are inclusive, hence the + 1 below: columns 10 to 20 make a width of 11.
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

struct Tap {
  int index;
  float weight;
};

// How each of `to` pixels of one axis takes from `from` source pixels: the
// covered area when shrinking, linear blending of the two nearest when
// growing. Past the edges the glyph is empty.
std::vector<std::vector<Tap>> AxisTaps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
  // Source pixels per target pixel; `to` must be at least 1.
  double ratio = static_cast<double>(from) / to;
  for (int j = 0; j < to; ++j) {
    auto& list = taps[static_cast<size_t>(j)];
    if (to < from) {
      double s0 = j * ratio, s1 = (j + 1) * ratio;
      // From 3 to 2 pixels the ratio is 1.5: target 0 covers 0 to 1.5 and takes pixel 0 with
      // weight 0.667 and pixel 1 with 0.333. The test against `from` guards against a rounded-up
      // end.
      for (int i = static_cast<int>(std::floor(s0)); i < static_cast<int>(std::ceil(s1)) && i < from; ++i) {
        double overlap = std::min(s1, i + 1.0) - std::max(s0, static_cast<double>(i));
        if (overlap > 0) list.push_back({i, static_cast<float>(overlap / ratio)});
      }
    } else {
      // Pixel centres are lined up, hence the halves. From 2 to 4, target 0 lands at -0.25: pixel
      // -1 does not exist and pixel 0 gets 0.75, so the outer edge fades a little. At equal sizes
      // each target takes its own pixel with weight 1.
      double centre = (j + 0.5) * ratio - 0.5;
      int i0 = static_cast<int>(std::floor(centre));
      double f = centre - i0;
      if (i0 >= 0 && i0 < from) list.push_back({i0, static_cast<float>(1.0 - f)});
      if (i0 + 1 >= 0 && i0 + 1 < from && f > 0) list.push_back({i0 + 1, static_cast<float>(f)});
    }
  }
  return taps;
}

// The glyph's box scaled to `width` x `height`, rows then columns.
Image Resample(const engine::PixelBuffer& glyph, Box box, int width, int height) {
  // Scaling one axis at a time needs far fewer reads than a full two-dimensional sum. The values
  // are premultiplied, so transparent pixels add no colour of their own to the edges.
  auto columns = AxisTaps(box.width, width);
  auto rows = AxisTaps(box.height, height);
  Image across(width, box.height);
  for (int y = 0; y < box.height; ++y)
    for (int x = 0; x < width; ++x) {
      Premul sum;
      for (const Tap& t : columns[static_cast<size_t>(x)]) {
        engine::Rgba8 p = glyph.Get(box.x + t.index, box.y + y);
        sum.r += p.r * t.weight;
        sum.g += p.g * t.weight;
        sum.b += p.b * t.weight;
        sum.a += p.a * t.weight;
      }
      across.At(x, y) = sum;
    }
  Image out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Premul sum;
      for (const Tap& t : rows[static_cast<size_t>(y)]) {
        const Premul& p = across.At(x, t.index);
        sum.r += p.r * t.weight;
        sum.g += p.g * t.weight;
        sum.b += p.b * t.weight;
        sum.a += p.a * t.weight;
      }
      out.At(x, y) = sum;
    }
  return out;
}

// The shade darkens the colour only; the result is opaque whatever alpha `c` has.
Premul Solid(engine::Rgba8 c, float shade) {
  return {c.r * shade, c.g * shade, c.b * shade, 255.0f};
}

// The background shape in the box (x, y, size w x h, top-left origin), edges
// smoothed by 4 x 4 samples a pixel. A rim of `rim` pixels inside the
// outline takes the darker colour.
void PaintShape(Image& canvas, GlyphBackground shape, float x0, float y0, float w, float h, Premul fill,
                Premul rimColour, float rim) {
  float cx = x0 + w / 2, cy = y0 + h / 2;
  float radius = shape == GlyphBackground::Tile ? std::min(w, h) * 0.2f : std::min(w, h) / 2;
  // Signed distance to the outline, negative inside.
  auto distance = [&](float px, float py) {
    if (shape != GlyphBackground::Tile) return std::hypot(px - cx, py - cy) - radius;
    // The distance to an inner box shrunk by the radius, less the radius. For a 100 x 100 tile the
    // radius is 20: the middle of a side gives 20 - 20 = 0 and the centre gives -30 - 20 = -50.
    float qx = std::fabs(px - cx) - (w / 2 - radius), qy = std::fabs(py - cy) - (h / 2 - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
  };
  constexpr int kSamples = 4;
  constexpr float kAll = kSamples * kSamples;
  // A pixel whose centre is farther than this from an edge lies wholly on one side of it.
  constexpr float kClear = 0.75f;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      float centre = distance(x + 0.5f, y + 0.5f);
      // Half a pixel's diagonal is about 0.71, just under kClear, so such a pixel cannot touch the
      // shape.
      if (centre > kClear) continue;
      int inFill = 0, inRim = 0;
      // The shortcut needs the pixel clear of both edges, the outline and the inner edge of the
      // rim at distance -rim; otherwise the samples are counted.
      if (centre < -kClear && std::fabs(centre + rim) > kClear) {
        (centre > -rim ? inRim : inFill) = kSamples * kSamples;
      } else {
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            float d = distance(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
            if (d >= 0) continue;
            // With a rim of 0 no inside sample passes this test, so a plain circle takes the fill
            // colour alone.
            if (d > -rim)
              ++inRim;
            else
              ++inFill;
          }
      }
      if (inFill + inRim == 0) continue;
      Premul& p = canvas.At(x, y);
      // Dividing by all 16 samples, not just those inside, gives premultiplied colour: 8 fill
      // samples of red 200 store red 100 with alpha 127.5.
      p.r = (fill.r * inFill + rimColour.r * inRim) / kAll;
      p.g = (fill.g * inFill + rimColour.g * inRim) / kAll;
      p.b = (fill.b * inFill + rimColour.b * inRim) / kAll;
      p.a = 255.0f * (inFill + inRim) / kAll;
    }
}

uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

engine::PixelBuffer GlyphPainter::Paint(const engine::PixelBuffer& glyph, int width, int height,
                                        engine::Vector2 pivot, const GlyphArtLine& line) {
  Image canvas(width, height);
  float shortSide = static_cast<float>(std::min(width, height));

  // Where the glyph may go: alone, inside the sprite less a margin, placed by
  // the pivot; on a shape, centred in the shape.
  float areaX = 0, areaY = 0, areaW = 0, areaH = 0;
  bool centred = true;
  switch (line.background) {
    case GlyphBackground::None: {
      float margin = shortSide * (1 - kAloneFill) / 2;
      areaX = margin;
      areaY = margin;
      areaW = width - 2 * margin;
      areaH = height - 2 * margin;
      centred = false;
      break;
    }
    case GlyphBackground::Tile: {
      // 4.5% of the short side but at least 2 pixels: 100 pixels give 4.5, while 40 would give 1.8
      // and get 2.
      float rim = std::max(2.0f, shortSide * 0.045f);
      PaintShape(canvas, line.background, 0, 0, static_cast<float>(width), static_cast<float>(height),
                 Solid(line.backgroundColour, 1.0f), Solid(line.backgroundColour, 0.72f), rim);
      // The tile covers the whole sprite, but the glyph's area is a square taken from the short
      // side.
      areaW = areaH = shortSide * kTileFill;
      areaX = (width - areaW) / 2;
      areaY = (height - areaH) / 2;
      break;
    }
    case GlyphBackground::Circle:
    case GlyphBackground::Badge: {
      // The disc sits in the sprite as the pivot places it.
      float discX = (width - shortSide) * pivot.x, discY = (height - shortSide) * (1 - pivot.y);
      // A badge's rim is 9% of the short side, at least 3 pixels.
      float rim = line.background == GlyphBackground::Badge ? std::max(3.0f, shortSide * 0.09f) : 0.0f;
      PaintShape(canvas, line.background, discX, discY, shortSide, shortSide,
                 Solid(line.backgroundColour, 1.0f), Solid(line.backgroundColour, 0.62f), rim);
      areaW = areaH = shortSide * kDiscFill;
      areaX = discX + (shortSide - areaW) / 2;
      areaY = discY + (shortSide - areaH) / 2;
      break;
    }
  }

  Box box = DrawnBox(glyph);
  // Skips an empty glyph, whose zero width would be divided by below, and an area under one pixel;
  // the background alone is then the picture.
  if (box.width > 0 && areaW >= 1 && areaH >= 1) {
    // The tighter axis decides, which keeps the proportions: a 128 x 64 box in a 96 x 96 area
    // scales by 0.75 to 96 x 48.
    float scale = std::min(areaW / box.width, areaH / box.height);
    // At least 1, since AxisTaps divides by this size.
    int glyphW = std::max(1, static_cast<int>(std::lround(box.width * scale)));
    int glyphH = std::max(1, static_cast<int>(std::lround(box.height * scale)));
    float freeW = areaW - glyphW, freeH = areaH - glyphH;
    int left = static_cast<int>(std::lround(areaX + freeW * (centred ? 0.5f : pivot.x)));
    // Pivot y runs from the bottom up and rows from the top down, hence 1 - pivot.y: a pivot at 0
    // sets the glyph on the bottom of its area.
    int top = static_cast<int>(std::lround(areaY + freeH * (centred ? 0.5f : 1 - pivot.y)));
    Image scaled = Resample(glyph, box, glyphW, glyphH);
    // Factors of 1 leave the glyph's colours as they are. The tint touches the glyph only, as the
    // background is already on the canvas.
    float tr = 1, tg = 1, tb = 1;
    if (line.tint == GlyphTint::Colour) {
      tr = line.tintColour.r / 255.0f;
      tg = line.tintColour.g / 255.0f;
      tb = line.tintColour.b / 255.0f;
    }
    for (int y = 0; y < glyphH; ++y)
      for (int x = 0; x < glyphW; ++x) {
        int cx = left + x, cy = top + y;
        // A pivot outside 0 to 1 can push the glyph over the edge; the pixels beyond it are
        // dropped.
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
        const Premul& s = scaled.At(x, y);
        Premul& d = canvas.At(cx, cy);
        // The glyph's colour already carries its alpha, so only the canvas is scaled. Alpha 127.5
        // over an opaque background keeps half of it and adds up to 255 again.
        float keep = 1 - s.a / 255.0f;
        d.r = s.r * tr + d.r * keep;
        d.g = s.g * tg + d.g * keep;
        d.b = s.b * tb + d.b * keep;
        d.a = s.a + d.a * keep;
      }
  }

  engine::PixelBuffer out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Premul p = canvas.At(x, y);
      if (line.tint == GlyphTint::Grey) {
        // Greyed and a little lighter, the usual look of a locked item.
        float grey = (0.299f * p.r + 0.587f * p.g + 0.114f * p.b) * 0.72f + p.a * 0.2f;
        // A premultiplied channel may not exceed its alpha, hence the cap. Opaque white becomes
        // about 235 and opaque black 51.
        p.r = p.g = p.b = std::min(grey, p.a);
      }
      // Such an alpha rounds to 0; skipping it also avoids dividing by zero below.
      if (p.a < 0.5f) continue;
      // Dividing by alpha restores straight colour: red 100 at alpha 127.5 is written as 200 with
      // alpha 128.
      out.Set(x, y, {ToByte(p.r * 255 / p.a), ToByte(p.g * 255 / p.a), ToByte(p.b * 255 / p.a), ToByte(p.a)});
    }
  return out;
}

}  // namespace tools
