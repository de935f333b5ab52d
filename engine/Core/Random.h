#pragma once
// The engine's global seeded random generator (xorshift128, seeded by a
// fixed mixing function), written here so one seed gives the same draws on
// every machine and standard library. For the main thread.
#include <cstdint>

namespace engine {

class Random {
 public:
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    bool operator==(const State&) const = default;
  };

  static void InitState(int seed);
  // Upper bound excluded; min >= max gives min.
  static int Range(int minInclusive, int maxExclusive);
  // Both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // In [0, 1], both ends included.
  static float Value();
  // The next raw 32-bit draw.
  static uint32_t NextUInt();

  static State GetState();
  static void SetState(const State& state);
};

}  // namespace engine
