/*
 * Pins the exact draws Random makes from given seeds, then checks its bounds and that its state
 * can be saved and restored. The generator is shared, so a draw moves the sequence for later
 * callers, and the tests seed it before they draw.
 */
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Random;

// These draws are part of the game's behaviour (seeded levels): they must be
// the same on every machine and never change.
TEST(CoreRandom, FixedSeedGivesFixedDraws) {
  Random::InitState(12345);
  const uint32_t raw[] = {1165108165u, 1674106077u, 2795167292u, 40330380u};
  for (uint32_t expected : raw) EXPECT_EQ(Random::NextUInt(), expected);

  Random::InitState(12345);
  // Same seed as the raw draws: 1165108165 is about 0.271 of 2^32, which scales to 27 of 100.
  const int percent[] = {27, 38, 65, 0, 83, 95};
  for (int expected : percent) EXPECT_EQ(Random::Range(0, 100), expected);

  Random::InitState(-7);
  const int signedDraws[] = {-3, 4, -4, -4, -3, 4};
  for (int expected : signedDraws) EXPECT_EQ(Random::Range(-5, 5), expected);

  Random::InitState(42);
  const float values[] = {0.8241197853231174f, 0.8726340380470798f, 0.9423128297701872f};
  for (float expected : values) EXPECT_FLOAT_EQ(Random::Value(), expected);

  Random::InitState(0);
  EXPECT_EQ(Random::GetState(), (Random::State{2462723854u, 1020716019u, 454327756u, 1275600319u}));
}

TEST(CoreRandom, BoundsAndState) {
  Random::InitState(7);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(9, 3), 9);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    // The integer range leaves out its upper bound, so 2 is the largest draw; the float range may
    // reach its own.
    ASSERT_LT(v, 3);
    sawMin |= v == -2;
    sawMax |= v == 2;
    const float f = Random::Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  // The whole int range does not overflow.
  for (int i = 0; i < 100; ++i) (void)Random::Range(INT32_MIN, INT32_MAX);

  // Restoring the saved state must replay the same five draws.
  const Random::State saved = Random::GetState();
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000));
  Random::SetState(saved);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);
}
