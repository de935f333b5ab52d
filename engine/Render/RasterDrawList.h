#pragma once
// A recording of what a rasteriser was asked to draw (clips, masks, fills,
// triangles and quads with copies of their textures), to be drawn again into
// another target of the same size: the benchmarks replay a real frame of the
// game with it, through this rasteriser or another compositor.
//
//   engine::RasterDrawList list;
//   raster.SetRecorder(&list);  // everything drawn from now on is recorded
//   renderer.RenderFrame();
//   raster.SetRecorder(nullptr);
//   list.Replay(otherRaster);   // the same pixels again
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Render/PixelBuffer.h"
#include "engine/Render/PixelEffect.h"
#include "engine/Render/Rasterizer.h"

namespace engine {

class RasterDrawList {
 public:
  enum class Op : uint8_t {
    PushClip,
    PopClip,
    BeginMask,
    EndMask,
    PopMask,
    Clear,
    FillLater,
    FinishFill,
    Triangles,
    Quads
  };
  struct Entry {
    Op op = Op::Clear;
    RasterClip clip;       // PushClip, FillLater
    uint32_t colour = 0;   // Clear, FillLater
    int texture = -1;      // Triangles, Quads: index into Textures(), -1 for none
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    PixelEffect effect;
  };

  void Add(Op op) { _entries.push_back({op}); }
  void AddClip(RasterClip clip);
  void AddFill(Op op, RasterClip area, uint32_t colour);
  void AddDraw(Op op, const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
               size_t indexCount, const PixelBuffer* texture, const PixelEffect& effect);

  const std::vector<Entry>& Entries() const { return _entries; }
  const std::vector<RasterVertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<std::unique_ptr<PixelBuffer>>& Textures() const { return _textures; }
  bool Empty() const { return _entries.empty(); }
  void Clear();

  // Draws every entry again, in order.
  void Replay(Rasterizer& raster) const;

 private:
  int TextureIndex(const PixelBuffer* texture);

  std::vector<Entry> _entries;
  std::vector<RasterVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<std::unique_ptr<PixelBuffer>> _textures;
  std::map<const PixelBuffer*, int> _textureIndex;
};

}  // namespace engine
