/*
 * Produces repeatable pseudo-random numbers from a table filled from the seed. Each draw goes
 * through InternalSample, which subtracts two table entries, stores the result back and moves both
 * positions, so a draw changes what later calls return. Sample turns the integer into a fraction,
 * which the ranged Next overloads scale. Adding or dropping a draw shifts the rest of the
 * sequence.
 */
#include "Main/Utils/SubtractiveRandom.h"

#include <limits>
#include <stdexcept>

namespace game {

namespace {

constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeed = 161803398;

// 32-bit subtraction that wraps like the generator's reference arithmetic.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  // The lowest int32_t has no positive counterpart, so kBig stands in. Seeds 5 and -5 fill the
  // same table.
  const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? kBig : (seed < 0 ? -seed : seed);
  int32_t mj = kSeed - subtraction;
  _seedArray[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 reaches each index from 1 to 54 once; index 0
    // stays unused.
    const int ii = (21 * i) % 55;
    _seedArray[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk += kBig;
    mj = _seedArray[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      _seedArray[i] = WrapSub(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
      if (_seedArray[i] < 0) _seedArray[i] += kBig;
    }
  }
  _next = 0;
  _nextP = 21;
}

int32_t SubtractiveRandom::InternalSample() {
  int next = _next + 1;
  int nextP = _nextP + 1;
  if (next >= 56) next = 1;
  if (nextP >= 56) nextP = 1;
  int32_t value = WrapSub(_seedArray[next], _seedArray[nextP]);
  // Keeping the result below kBig keeps Sample below 1, and so Next below its upper bound.
  if (value == kBig) --value;
  if (value < 0) value += kBig;
  _seedArray[next] = value;
  _next = next;
  _nextP = nextP;
  return value;
}

double SubtractiveRandom::Sample() {
  return InternalSample() * (1.0 / kBig);
}

double SubtractiveRandom::SampleForLargeRange() {
  int32_t result = InternalSample();
  // The parity of a second draw picks the sign, so a large range uses up two draws.
  const bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  double d = result;
  // The shift moves -(kBig - 1) to 0 and kBig - 1 to 2 * kBig - 2; the divisor is one more, so the
  // result stays below 1.
  d += kBig - 1;
  d /= 2.0 * kBig - 1;
  return d;
}

int32_t SubtractiveRandom::Next() {
  return InternalSample();
}

int32_t SubtractiveRandom::Next(int32_t maxValue) {
  if (maxValue < 0) throw std::out_of_range("maxValue must not be negative");
  return static_cast<int32_t>(Sample() * maxValue);
}

int32_t SubtractiveRandom::Next(int32_t minValue, int32_t maxValue) {
  if (minValue > maxValue) throw std::out_of_range("minValue must not exceed maxValue");
  // The width can exceed int32_t, for example from -2000000000 to 2000000000, so it is taken in 64
  // bits.
  const int64_t range = static_cast<int64_t>(maxValue) - minValue;
  if (range <= kBig) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
  return static_cast<int32_t>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                              minValue);
}

double SubtractiveRandom::NextDouble() {
  return Sample();
}

}  // namespace game
