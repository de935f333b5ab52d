/*
 * Holds a colour as four floats and does its arithmetic channel by channel, alpha included.
 * Results may leave [0, 1], and only Lerp's t and ToByte's input are clamped. FromBytes and ToByte
 * convert between these floats and 8-bit channels.
 */
#pragma once
// A linear RGBA colour with float channels in [0, 1] (not clamped).
#include <cstdint>

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // From 8-bit channels.
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    // Dividing by 255 rather than 256 makes a full byte exactly 1; 128 becomes about 0.502, and
    // ToByte turns that back into 128.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // Compares floats exactly, so colours computed in different ways can differ by rounding.
  constexpr bool operator==(const Color&) const = default;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // A t outside [0, 1] extrapolates: a channel going from 0.2 to 0.6 reaches 0.8 at t = 1.5.
  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }
  // t is clamped to [0, 1].
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
  }
  // Channel as a byte, clamped and rounded.
  static constexpr uint8_t ToByte(float v) {
    // Clamping must come before the cast, because converting a float outside the byte's range is
    // undefined.
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    // The cast truncates, so adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
  }
};

}  // namespace engine
