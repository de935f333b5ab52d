/*
 * Shakes a target about its start position. The constructor draws a list of random offsets that
 * begins and ends at zero, Start records the position, and Apply blends between neighbouring
 * offsets. Since the list is drawn once, replaying a driver repeats the same shake.
 */
#include "engine/Tween/ShakeDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {

// Shared by all shakes and must not be zero, because the shifts and XORs in Unit would then return
// zero forever.
uint32_t g_shakeState = 0x9E3779B9u;

float Unit() {  // [0, 1)
  uint32_t x = g_shakeState;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  g_shakeState = x;
  // 24 bits fit a float exactly, so the result can't round up to 1.
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

float Between(float a, float b) {
  return a + (b - a) * Unit();
}

}  // namespace

ShakeDriver::ShakeDriver(Vector3Access access, float duration, const Vector3& strength, int vibrato,
                         float randomness, bool fadeOut, ShakeMode mode)
    : _access(std::move(access)) {
  // At least two, so there is always one offset between the zero ends. Vibrato 10 over 0.5 seconds
  // gives 5 steps and 6 offsets.
  const int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  const float spread = std::clamp(randomness, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
  _offsets.reserve(static_cast<size_t>(swings) + 1);
  _offsets.push_back(Vector3::Zero());
  float heading = Between(0.0f, 2.0f * std::numbers::pi_v<float>);
  for (int k = 1; k < swings; ++k) {
    // Half a turn plus a random deviation sends each swing roughly back across the start.
    heading += std::numbers::pi_v<float> + Between(-spread, spread);
    float size = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(swings) : 1.0f;
    float lift = 0.0f;
    if (mode == ShakeMode::Full) {
      size *= Between(0.5f, 1.0f);
      lift = Between(-spread, spread) * 0.5f;
    }
    const Vector3 dir(std::cos(lift) * std::cos(heading), std::cos(lift) * std::sin(heading), std::sin(lift));
    _offsets.push_back(Vector3(dir.x * strength.x, dir.y * strength.y, dir.z * strength.z) * size);
  }
  _offsets.push_back(Vector3::Zero());
}

void ShakeDriver::Start(bool) {
  _start = _access.get();
}

void ShakeDriver::Apply(float factor, int) {
  const float t = std::clamp(factor, 0.0f, 1.0f);
  const float p = t * static_cast<float>(_offsets.size() - 1);
  // Stops one short of the last offset so that k + 1 exists; at t = 1, u becomes 1 and the target
  // lands on the start.
  const size_t k = std::min(static_cast<size_t>(p), _offsets.size() - 2);
  const float u = p - static_cast<float>(k);
  _access.set(_start + Vector3::LerpUnclamped(_offsets[k], _offsets[k + 1], u));
}

}  // namespace engine
