/*
 * Produces draws from one global four-word state that all callers share without a lock. InitState
 * spreads a seed over the four words, and both Range overloads and Value take exactly one NextUInt
 * step when they draw. Because of that, GetState followed later by SetState replays the same
 * draws.
 */
#include "engine/Core/Random.h"

#include <random>

namespace engine {

namespace {

// Advances x in place, so successive calls with the same variable give different words.
uint32_t Mix(uint32_t& x) {
  x += 0x9E3779B9u;
  uint32_t z = x;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

Random::State Seeded(int seed) {
  uint32_t x = static_cast<uint32_t>(seed);
  Random::State s;
  s.s0 = Mix(x);
  s.s1 = Mix(x);
  s.s2 = Mix(x);
  s.s3 = Mix(x);
  if ((s.s0 | s.s1 | s.s2 | s.s3) == 0) s.s0 = 1;  // xorshift must not be all zero
  return s;
}

Random::State& Current() {
  // Like the engine it stands in for, an unseeded generator starts from a
  // device-random seed; code that needs repeatable draws calls InitState.
  static Random::State state = Seeded(static_cast<int>(std::random_device{}()));
  return state;
}

}  // namespace

void Random::InitState(int seed) {
  Current() = Seeded(seed);
}

uint32_t Random::NextUInt() {
  State& s = Current();
  // The oldest word is mixed into t, the other three move down one place, and the new word enters
  // at s3.
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns here without using up a draw.
  if (minInclusive >= maxExclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Scales the draw by taking the high half of a 64-bit product: with a span of 10, draw
  // 0x80000000 gives 5 and the largest draw gives 9, so maxExclusive is not reached.
  const uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(offset));
}

float Random::Value() {
  constexpr uint32_t kMax = (1u << 23) - 1;
  // The shift leaves 23 bits, which a float holds exactly; 0 gives 0 and kMax gives exactly 1.
  return static_cast<float>(NextUInt() >> 9) / static_cast<float>(kMax);
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = Value();
  // Returns the bound itself, since the formula below could miss it by rounding.
  if (t >= 1.0f) return maxInclusive;
  return minInclusive + (maxInclusive - minInclusive) * t;
}

Random::State Random::GetState() {
  return Current();
}

void Random::SetState(const State& state) {
  Current() = state;
  // From an all-zero state each further draw would be zero.
  if ((state.s0 | state.s1 | state.s2 | state.s3) == 0) Current().s0 = 1;
}

}  // namespace engine
