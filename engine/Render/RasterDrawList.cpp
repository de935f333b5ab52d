/*
 * Keeps a flat log of raster calls and plays it back in order. Entries refer to shared vertex,
 * index and texture arrays by position, not by pointer, so those arrays can grow while recording
 * goes on. Geometry and textures are copied as they are added, so the caller may reuse its buffers
 * before the replay.
 */
#include "engine/Render/RasterDrawList.h"

namespace engine {

void RasterDrawList::AddClip(RasterClip clip) {
  Entry e{Op::PushClip};
  e.clip = clip;
  _entries.push_back(e);
}

void RasterDrawList::AddFill(Op op, RasterClip area, uint32_t colour) {
  Entry e{op};
  e.clip = area;
  e.colour = colour;
  _entries.push_back(e);
}

void RasterDrawList::AddDraw(Op op, const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
                             size_t indexCount, const PixelBuffer* texture, const PixelEffect& effect) {
  Entry e{op};
  e.texture = TextureIndex(texture);
  // The start positions are read before the arrays grow below; taken afterwards they would point
  // past this draw's own data.
  e.firstVertex = _vertices.size();
  e.vertexCount = vertexCount;
  e.firstIndex = _indices.size();
  e.indexCount = indexCount;
  e.effect = effect;
  _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
  // Quads pass null here and add no indices; Replay does not read the index range for them.
  if (indices) _indices.insert(_indices.end(), indices, indices + indexCount);
  _entries.push_back(std::move(e));
}

int RasterDrawList::TextureIndex(const PixelBuffer* texture) {
  if (!texture) return -1;
  // The same texture drawn again (unchanged within a frame) is copied once.
  auto [it, added] = _textureIndex.try_emplace(texture, static_cast<int>(_textures.size()));
  // Textures are keyed by address, so the first copy serves every later draw of that buffer until
  // Clear.
  if (added) _textures.push_back(std::make_unique<PixelBuffer>(*texture));
  return it->second;
}

void RasterDrawList::Clear() {
  _entries.clear();
  _vertices.clear();
  _indices.clear();
  _textures.clear();
  // The map must be emptied together with the copies, or a known address would return an index
  // into textures that are gone.
  _textureIndex.clear();
}

void RasterDrawList::Replay(Rasterizer& raster) const {
  for (const Entry& e : _entries) {
    const PixelBuffer* texture = e.texture < 0 ? nullptr : _textures[static_cast<size_t>(e.texture)].get();
    switch (e.op) {
      case Op::PushClip: raster.PushClip(e.clip); break;
      case Op::PopClip: raster.PopClip(); break;
      case Op::BeginMask: raster.BeginMask(); break;
      case Op::EndMask: raster.EndMask(); break;
      case Op::PopMask: raster.PopMask(); break;
      case Op::Clear: raster.Clear(PixelBuffer::Unpack(e.colour)); break;
      case Op::FillLater: raster.FillLater(e.clip, e.colour); break;
      case Op::FinishFill: raster.FinishFill(); break;
      case Op::Triangles:
        raster.DrawTriangles(_vertices.data() + e.firstVertex, e.vertexCount, _indices.data() + e.firstIndex,
                             e.indexCount, texture, e.effect);
        break;
      case Op::Quads:
        raster.DrawQuads(_vertices.data() + e.firstVertex, e.vertexCount, texture, e.effect);
        break;
    }
  }
}

}  // namespace engine
