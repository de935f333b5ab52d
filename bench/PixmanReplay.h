/*
 * Turns a draw list into a flat list of pixman calls once and replays them as often as wanted, so
 * the time of Draw() is pixman's work and not the reading of the list. The constructor wraps the
 * frame and the textures without copying them, then Prepare() walks the entries, tracks clips and
 * masks and adds a Step for each fill, rectangle or triangle it keeps. Draw() runs the steps in
 * order straight into the target. The list and the target must outlive the object, and their
 * pixels must not move.
 */
#pragma once
// A recorded draw list composited by pixman (pixman_image_composite32, OVER)
// into a frame of the same size, for comparing our rasteriser with it on the
// same draws. Rectangles are what the rasteriser draws too: the same pixel
// rows and columns, the texture sampled at the nearest texel with edges
// padded, the tint as a component-alpha solid mask; other triangles go
// through pixman's triangle path; fills through its rectangle fill. Mask
// geometry (drawn into a coverage mask by our rasteriser) is counted and
// left out. Pixman takes colours as premultiplied, so the pixels differ a
// little; the amount of work is the same.
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Render/RasterDrawList.h"

namespace bench {

class PixmanReplay {
 public:
  // Without tints, a tinted sprite is composited with its alpha only (a
  // plain solid mask where it fades, none otherwise): pixman's fastest
  // form of those draws, for a conservative comparison.
  PixmanReplay(const engine::RasterDrawList& list, engine::PixelBuffer& target, bool tints = true)
      : _list(list), _tints(tints) {
    // This format has red in the lowest byte of the word, as Colour(uint32_t) expects; the stride
    // is in bytes.
    _dest = pixman_image_create_bits(PIXMAN_a8b8g8r8, target.Width(), target.Height(), target.Data(),
                                     target.Width() * 4);
    _full = {0, 0, target.Width(), target.Height()};
    for (const auto& t : list.Textures()) {
      pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8b8g8r8, t->Width(), t->Height(),
                                                       const_cast<uint32_t*>(t->Data()), t->Width() * 4);
      pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
      pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
      _textures.push_back(image);
    }
    Prepare();
  }
  ~PixmanReplay() {
    for (const Step& s : _steps) {
      if (s.solid) pixman_image_unref(s.solid);
      if (s.mask) pixman_image_unref(s.mask);
    }
    for (pixman_image_t* t : _textures) pixman_image_unref(t);
    pixman_image_unref(_dest);
  }
  PixmanReplay(const PixmanReplay&) = delete;
  PixmanReplay& operator=(const PixmanReplay&) = delete;

  void Draw() {
    for (const Step& s : _steps) {
      switch (s.kind) {
        case Step::Fill: {
          pixman_box32_t box{s.x, s.y, s.x + s.w, s.y + s.h};
          pixman_image_fill_boxes(PIXMAN_OP_SRC, _dest, &s.colour, 1, &box);
          break;
        }
        case Step::Rect: {
          pixman_image_t* src = s.solid ? s.solid : _textures[static_cast<size_t>(s.texture)];
          // The transform sits on the shared texture image, so each step sets its own before
          // drawing.
          if (!s.solid) pixman_image_set_transform(src, &s.transform);
          // The source offset equals the target position because the transform maps frame
          // coordinates, not ones counted from the rectangle's corner.
          pixman_image_composite32(PIXMAN_OP_OVER, src, s.mask, _dest, s.x, s.y, 0, 0, s.x, s.y, s.w, s.h);
          break;
        }
        case Step::Triangle: {
          pixman_image_t* src = s.solid ? s.solid : _textures[static_cast<size_t>(s.texture)];
          // Clears the transform an earlier rectangle may have left on the same texture.
          if (!s.solid) pixman_image_set_transform(src, nullptr);
          pixman_composite_triangles(PIXMAN_OP_OVER, src, _dest, PIXMAN_a8, 0, 0, 0, 0, 1, &s.triangle);
          break;
        }
      }
    }
  }
  int MaskDraws() const { return _maskDraws; }
  int Triangles() const { return _triangles; }
  int Rectangles() const { return _rectangles; }

 private:
  struct Step {
    enum Kind { Fill, Rect, Triangle } kind = Fill;
    int x = 0, y = 0, w = 0, h = 0;
    pixman_color_t colour{};
    int texture = -1;
    pixman_image_t* solid = nullptr;  // the source of an untextured draw (owned)
    pixman_image_t* mask = nullptr;   // the tint (owned), null for none
    pixman_transform_t transform{};
    pixman_triangle_t triangle{};
  };

  static uint16_t Channel(float c) { return static_cast<uint16_t>(std::clamp(c, 0.0f, 1.0f) * 65535.0f); }
  static pixman_color_t Colour(const engine::RasterVertex& v) {
    return {Channel(v.r * v.a), Channel(v.g * v.a), Channel(v.b * v.a), Channel(v.a)};
  }
  static pixman_color_t Colour(uint32_t p) {
    // 257 spreads a byte over 16 bits: 0xff gives 65535 and 0x80 gives 32896. Nothing is
    // multiplied by alpha; AddFill(), the one caller, makes the colour opaque first.
    auto c = [&](int shift) { return static_cast<uint16_t>(((p >> shift) & 0xff) * 257); };
    return {c(0), c(8), c(16), c(24)};
  }

  void Prepare() {
    std::vector<engine::RasterClip> clips{_full};
    bool writingMask = false;
    const auto& vertices = _list.Vertices();
    const auto& indices = _list.Indices();
    for (const auto& e : _list.Entries()) {
      using Op = engine::RasterDrawList::Op;
      switch (e.op) {
        case Op::PushClip: {
          engine::RasterClip c = clips.back();
          // Each pushed clip is cut to the one below: 100..300 with 200..400 leaves 200..300. A
          // pair that does not overlap gives an empty range, which AddQuad() drops.
          clips.push_back({std::max(c.x0, e.clip.x0), std::max(c.y0, e.clip.y0), std::min(c.x1, e.clip.x1),
                           std::min(c.y1, e.clip.y1)});
          break;
        }
        case Op::PopClip:
          // The whole frame at the bottom stays, so clips.back() is always valid.
          if (clips.size() > 1) clips.pop_back();
          break;
        case Op::BeginMask: writingMask = true; break;
        case Op::EndMask:
        case Op::PopMask: writingMask = false; break;
        case Op::Clear: AddFill(_full, e.colour); break;
        // Recorded at its place in the list with the entry's own area, so FinishFill has nothing
        // left to do.
        case Op::FillLater: AddFill(e.clip, e.colour); break;
        case Op::FinishFill: break;
        case Op::Quads:
        case Op::Triangles: {
          if (writingMask) {
            ++_maskDraws;
            break;
          }
          const engine::RasterVertex* v = vertices.data() + e.firstVertex;
          if (e.op == Op::Quads) {
            for (size_t i = 0; i + 3 < e.vertexCount; i += 4) AddQuad(v + i, e.texture, clips.back());
          } else {
            const uint32_t* idx = indices.data() + e.firstIndex;
            for (size_t i = 0; i + 2 < e.indexCount; i += 3) {
              // Two triangles that share a diagonal are joined again: indices 0 1 2 2 3 0 become
              // corners 0, 1, 2, 3 and go to AddQuad() as one quad. The extra step of three skips
              // the second triangle.
              if (i + 5 < e.indexCount && idx[i + 3] == idx[i + 2] && idx[i + 5] == idx[i]) {
                engine::RasterVertex q[4] = {v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], v[idx[i + 4]]};
                AddQuad(q, e.texture, clips.back());
                i += 3;
              } else {
                AddTriangle(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], e.texture);
              }
            }
          }
          break;
        }
      }
    }
  }

  void AddFill(engine::RasterClip area, uint32_t colour) {
    Step s;
    s.kind = Step::Fill;
    s.x = area.x0;
    s.y = area.y0;
    s.w = area.x1 - area.x0;
    s.h = area.y1 - area.y0;
    s.colour = Colour(colour | 0xff000000u);
    _steps.push_back(s);
  }

  void SetSource(Step& s, const engine::RasterVertex& v, int texture) {
    s.texture = texture;
    // The one vertex passed in sets the colour of the whole draw. Opaque white leaves a textured
    // draw without a mask.
    const bool white = v.r >= 1 && v.g >= 1 && v.b >= 1 && v.a >= 1;
    if (texture < 0) {
      pixman_color_t c = Colour(v);
      s.solid = pixman_image_create_solid_fill(&c);
    } else if (!white && _tints) {
      pixman_color_t c = {Channel(v.r), Channel(v.g), Channel(v.b), Channel(v.a)};
      s.mask = pixman_image_create_solid_fill(&c);
      pixman_image_set_component_alpha(s.mask, 1);
    } else if (v.a < 1) {
      pixman_color_t c = {0, 0, 0, Channel(v.a)};
      s.mask = pixman_image_create_solid_fill(&c);
    }
  }

  void AddQuad(const engine::RasterVertex* q, int texture, engine::RasterClip clip) {
    const engine::RasterVertex &tl = q[0], &tr = q[1], &bl = q[3];
    // Corners run top left, top right, bottom right, bottom left. A slanted top or left edge
    // cannot be drawn as rows and columns, so the quad is split along a diagonal.
    if (tl.y != tr.y || tl.x != bl.x) {
      AddTriangle(q[0], q[1], q[2], texture);
      AddTriangle(q[2], q[3], q[0], texture);
      return;
    }
    float x0 = tl.x, x1 = tr.x, y0 = tl.y, y1 = bl.y, u0 = tl.u, u1 = tr.u, v0 = tl.v, v1 = bl.v;
    // A mirrored quad is turned round together with its u, so the picture stays mirrored: x
    // 100..50 with u 0..1 becomes x 50..100 with u 1..0.
    if (x1 < x0) std::swap(x0, x1), std::swap(u0, u1);
    if (y1 < y0) std::swap(y0, y1), std::swap(v0, v1);
    // Also keeps the divisions below from a zero width or height.
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    // A pixel belongs to the quad when its centre does: 10.3..12.5 covers pixels 10 and 11, the
    // end being left out. Quads that meet at an edge therefore share no pixel.
    int xs = std::max(clip.x0, static_cast<int>(std::ceil(x0 - 0.5f)));
    int xe = std::min(clip.x1, static_cast<int>(std::ceil(x1 - 0.5f)));
    int ys = std::max(clip.y0, static_cast<int>(std::ceil(y0 - 0.5f)));
    int ye = std::min(clip.y1, static_cast<int>(std::ceil(y1 - 0.5f)));
    if (xs >= xe || ys >= ye) return;
    Step s;
    s.kind = Step::Rect;
    s.x = xs;
    s.y = ys;
    s.w = xe - xs;
    s.h = ye - ys;
    SetSource(s, tl, texture);
    if (texture >= 0) {
      // Texel coordinates of a frame pixel: u * width along x, v * height down.
      const engine::PixelBuffer& t = *_list.Textures()[static_cast<size_t>(texture)];
      // Texels per frame pixel: 64 texels over 32 pixels give sx = 2. With x0 = 10 and u0 = 0 the
      // offset is -20, so x = 12 maps to 4.
      double sx = (u1 - u0) / (x1 - x0) * t.Width(), sy = (v1 - v0) / (y1 - y0) * t.Height();
      pixman_transform_init_identity(&s.transform);
      s.transform.matrix[0][0] = pixman_double_to_fixed(sx);
      s.transform.matrix[0][2] = pixman_double_to_fixed(u0 * t.Width() - sx * x0);
      s.transform.matrix[1][1] = pixman_double_to_fixed(sy);
      s.transform.matrix[1][2] = pixman_double_to_fixed(v0 * t.Height() - sy * y0);
    }
    ++_rectangles;
    _steps.push_back(s);
  }

  void AddTriangle(const engine::RasterVertex& a, const engine::RasterVertex& b, const engine::RasterVertex& c,
                   int texture) {
    Step s;
    s.kind = Step::Triangle;
    SetSource(s, a, texture);
    // pixman_composite_triangles() takes no mask, so the tint is released here; the null keeps the
    // destructor from releasing it again.
    if (s.mask) {
      pixman_image_unref(s.mask);
      s.mask = nullptr;
    }
    s.triangle = {{pixman_double_to_fixed(a.x), pixman_double_to_fixed(a.y)},
                  {pixman_double_to_fixed(b.x), pixman_double_to_fixed(b.y)},
                  {pixman_double_to_fixed(c.x), pixman_double_to_fixed(c.y)}};
    ++_triangles;
    _steps.push_back(s);
  }

  const engine::RasterDrawList& _list;
  bool _tints = true;
  pixman_image_t* _dest = nullptr;
  engine::RasterClip _full;
  std::vector<pixman_image_t*> _textures;
  std::vector<Step> _steps;
  // Counted once while preparing, not raised by Draw(); a slanted quad counts as two triangles.
  int _maskDraws = 0, _triangles = 0, _rectangles = 0;
};

}  // namespace bench
