#pragma once
// The built-in per-pixel effects a material can select. The renderer applies
// them while it rasterises a graphic, so they act the same in the window and
// headless.
#include <array>

namespace engine {

enum class PixelEffectKind {
  None,
  Grayscale,       // luminance mixed in by `amount` (1 = black and white)
  HoleMask,        // the colour everywhere except inside up to two holes, round on the target
  RoundedCorners,  // transparent outside a rounded rectangle of the graphic's own rect
  Mosaic,          // what lies behind is pixelated in tiles of `tile` pixels first
};

struct PixelHole {
  float x = -1000.0f;   // viewport centre, 0..1 left to right
  float y = -1000.0f;   // viewport centre, 0..1 bottom to top
  float radius = 0.0f;  // horizontal radius in viewport widths
};

struct PixelEffect {
  PixelEffectKind kind = PixelEffectKind::None;
  float amount = 1.0f;
  std::array<PixelHole, 2> holes{};
  float width = 0.0f, height = 0.0f, radius = 0.0f;  // rounded corners, in the graphic's units
  float tile = 1.0f;
};

}  // namespace engine
