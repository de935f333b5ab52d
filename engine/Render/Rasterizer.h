#pragma once
// Software rasteriser of textured, coloured triangles into a pixel buffer,
// with clipping rectangles, coverage masks and the built-in pixel effects.
// Everything on screen (sprites, UI, text) ends up here.
#include <cstdint>
#include <vector>

#include "engine/Render/PixelBuffer.h"
#include "engine/Render/PixelEffect.h"
#include "engine/Render/SpanKernels.h"

namespace engine {

class RasterDrawList;

struct RasterVertex {
  float x = 0, y = 0;                // target pixels, y down
  float u = 0, v = 0;                // texture coordinates, 0..1, v = 0 at the top row
  float r = 1, g = 1, b = 1, a = 1;  // colour multiplier
  float lx = 0, ly = 0;              // position inside the graphic's own rect, 0..1 (effects)
};

// Pixels side by side that sample one texel column.
struct TexelRun {
  int column = 0, length = 0;
};

struct RasterClip {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

class Rasterizer {
 public:
  explicit Rasterizer(PixelBuffer& target);

  // Starts a new frame on the same target (whatever its size now): the whole
  // target as the clip, no masks. Buffers are kept for the next frame.
  void Reset();

  PixelBuffer& Target() { return _target; }
  void Clear(Rgba8 colour);

  // Fills the area (within the target) with one colour, row by row, as soon
  // as a draw needs the pixels under it; rows a draw of the area's width
  // paints opaque are never filled. The pixels come out the same either
  // way. FinishFill fills the rows still pending now (before anyone else
  // reads or writes the target).
  void FillLater(RasterClip area, uint32_t colour);
  void FinishFill();
  // Draws that took pending rows over, since construction.
  uint64_t FillsAvoided() const { return _fillsAvoided; }

  // Clipping rectangles nest: each push intersects with the current one.
  void PushClip(RasterClip clip);
  void PopClip();
  RasterClip CurrentClip() const { return _clips.back(); }

  // Coverage masks nest: geometry drawn between BeginMask and EndMask becomes
  // the new mask (its alpha times the enclosing mask); PopMask drops it.
  void BeginMask();
  void EndMask();
  void PopMask();
  int MaskDepth() const { return static_cast<int>(_masks.size()); }

  // Triangles by index triples; `texture` may be null (plain colour).
  void DrawTriangles(const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
                     size_t indexCount, const PixelBuffer* texture, const PixelEffect& effect = {});
  // Draws quads given as four vertices each (top-left, top-right, bottom-right, bottom-left).
  void DrawQuads(const RasterVertex* vertices, size_t vertexCount, const PixelBuffer* texture,
                 const PixelEffect& effect = {});

  // A vertex buffer for callers that turn meshes into raster vertices, kept
  // between draws and frames.
  std::vector<RasterVertex>& VertexScratch() { return _vertexScratch; }

  // The row loops drawing with (the fastest this CPU runs unless set; a
  // path the CPU lacks falls back to the scalar one). Every path draws the
  // same pixels.
  void SetSpanPath(SpanPath path);
  SpanPath GetSpanPath() const { return _spanPath; }

  // Records every call from now on into the list (null: stops recording).
  void SetRecorder(RasterDrawList* list) { _recorder = list; }

  // Pixels drawn since construction (for diagnostics and the benchmark).
  uint64_t PixelsShaded() const { return _shaded; }

 private:
  void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                    const PixelBuffer* texture, const PixelEffect& effect);
  bool TryDrawAxisQuad(const RasterVertex* q, const PixelBuffer* texture, const PixelEffect& effect);
  // The axis-aligned rectangle [xs, xe) x [ys, ye) (already clipped) without
  // effect or mask: one colour, or a texture sampled at the nearest texel.
  void DrawColourSpans(int xs, int xe, int ys, int ye, const RasterVertex& colour);
  void DrawTexturedSpans(int xs, int xe, int ys, int ye, float uStart, float du, float v0, float dv, float y0,
                         const RasterVertex& colour, const PixelBuffer& texture);
  void DoPendingFill();
  SpanCounts TexelRunRow(uint32_t* dst, const uint32_t* texels, const SpanTint& tint);
  void Mosaic(RasterClip area, float tile);
  inline void Shade(int x, int y, float r, float g, float b, float a, float u, float v, float lx, float ly,
                    const PixelBuffer* texture, const PixelEffect& effect);

  // A span is drawn run by run when its runs average at least this many pixels.
  static constexpr size_t kPixelsPerRun = 8;

  PixelBuffer& _target;
  SpanPath _spanPath = SpanPath::Scalar;
  const SpanKernels* _kernels = nullptr;
  std::vector<RasterClip> _clips;
  std::vector<std::vector<uint8_t>> _masks;
  std::vector<std::vector<uint8_t>> _spareMasks;  // popped masks' buffers, for the next ones
  bool _writingMask = false;
  // The texel column of each pixel column of the span being drawn, and the
  // same as runs of pixels that share a column.
  std::vector<int> _columns;
  std::vector<TexelRun> _runs;
  std::vector<RasterVertex> _vertexScratch;
  uint64_t _shaded = 0;
  bool _fillPending = false;
  RasterClip _fillArea;
  uint32_t _fillColour = 0;
  uint64_t _fillsAvoided = 0;
  RasterDrawList* _recorder = nullptr;
};

}  // namespace engine
