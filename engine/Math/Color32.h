/*
 * Stores a colour in four bytes and converts to and from the float Color through that type's own
 * byte helpers.
 */
#pragma once
// An RGBA colour with 8-bit channels (pixels, packed vertex colours).
#include <cstdint>

#include "engine/Math/Color.h"

namespace engine {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  // Explicit because it loses information: channels of -0.2, 0.5 and 1.5 become 0, 128 and 255.
  constexpr explicit Color32(const Color& c)
      : r(Color::ToByte(c.r)), g(Color::ToByte(c.g)), b(Color::ToByte(c.b)), a(Color::ToByte(c.a)) {}
  constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
