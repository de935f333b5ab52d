#pragma once
// Pixel measures of a rendered frame for the screenshot tests.
#include "engine/Render/PixelBuffer.h"

namespace pdtest {

// The mean brightness (0 to 255) of the pixels in the box of half size
// `half` around the point (cx, cy).
inline int MeanBrightness(const engine::PixelBuffer& frame, int cx, int cy, int half) {
  long sum = 0, count = 0;
  for (int y = cy - half; y < cy + half; ++y)
    for (int x = cx - half; x < cx + half; ++x, ++count) {
      auto p = frame.Get(x, y);
      sum += (p.r + p.g + p.b) / 3;
    }
  return count > 0 ? static_cast<int>(sum / count) : 0;
}

// How many pixels of the box [left, right) x [top, bottom) differ from the
// background, read at (2, 2).
inline int CountDrawn(const engine::PixelBuffer& frame, int left, int top, int right, int bottom) {
  const auto background = frame.Get(2, 2);
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      auto p = frame.Get(x, y);
      if (p.r != background.r || p.g != background.g || p.b != background.b) ++count;
    }
  return count;
}

}  // namespace pdtest
