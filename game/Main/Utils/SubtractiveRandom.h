#pragma once
// Knuth's subtractive generator (55-entry state, seed constant 161803398,
// modulus 2^31 - 1), the seeded generator of the list shuffle: one seed gives
// the same sequence on every machine.
#include <array>
#include <cstdint>

namespace game {

class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);

  // In [0, 2^31 - 1).
  int32_t Next();
  // In [0, maxValue); 0 for maxValue 0. A negative maxValue throws
  // std::out_of_range.
  int32_t Next(int32_t maxValue);
  // In [minValue, maxValue); minValue when they are equal; minValue >
  // maxValue throws std::out_of_range.
  int32_t Next(int32_t minValue, int32_t maxValue);
  // In [0, 1).
  double NextDouble();

 private:
  int32_t InternalSample();
  double Sample();
  double SampleForLargeRange();

  std::array<int32_t, 56> _seedArray{};
  int _next = 0;
  int _nextP = 21;
};

}  // namespace game
