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

}  // namespace pdtest
