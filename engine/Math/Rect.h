/*
 * Holds a rectangle as a corner and a signed size, and answers edge, containment and overlap
 * questions about it. A negative width or height is kept as given; XMin, XMax, YMin and YMax sort
 * the edges, and Contains and Overlaps go through them, so they work for flipped rectangles too.
 */
#pragma once
// An axis-aligned rectangle: position (x, y) is the minimum corner, y up.
#include "engine/Math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}
  // Swapped limits are not reordered; they give a negative size that the edge methods sort out.
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  // With x = 10 and width = -4 the edges are 6 and 10.
  constexpr float XMin() const { return width < 0 ? x + width : x; }
  constexpr float YMin() const { return height < 0 ? y + height : y; }
  constexpr float XMax() const { return width < 0 ? x : x + width; }
  constexpr float YMax() const { return height < 0 ? y : y + height; }
  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }

  // Minimum edges inclusive, maximum edges exclusive.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
  }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
  }
  // A point given in 0..1 of the rect's size, as a position.
  constexpr Vector2 NormalizedToPoint(Vector2 n) const { return {x + width * n.x, y + height * n.y}; }

  // Compares the stored fields, so a flipped rectangle differs from an upright one covering the
  // same area.
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
