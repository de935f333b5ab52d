#pragma once
// A mesh being filled: vertices in the owner's local space with colour,
// texture coordinates (v = 0 at the top of the texture) and the position
// inside the owner's rect (0..1, for effects), and triangles by index.
#include <cstdint>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Color color = Color::White();
  Vector2 uv;
  Vector2 local;
};

class VertexHelper {
 public:
  void Clear() {
    _vertices.clear();
    _indices.clear();
  }
  int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
  int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }
  void AddVert(const UIVertex& v) { _vertices.push_back(v); }
  void AddVert(const Vector3& position, const Color& color, const Vector2& uv, const Vector2& local = {}) {
    _vertices.push_back({position, color, uv, local});
  }
  void AddTriangle(int a, int b, int c) {
    _indices.push_back(static_cast<uint32_t>(a));
    _indices.push_back(static_cast<uint32_t>(b));
    _indices.push_back(static_cast<uint32_t>(c));
  }
  // Four corners in order top-left, top-right, bottom-right, bottom-left.
  void AddQuad(const UIVertex (&quad)[4]) {
    int start = CurrentVertCount();
    for (const UIVertex& v : quad) _vertices.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
  }
  const std::vector<UIVertex>& Vertices() const { return _vertices; }
  std::vector<UIVertex>& Vertices() { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }

 private:
  std::vector<UIVertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace engine
