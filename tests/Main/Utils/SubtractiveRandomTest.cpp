/*
 * Checks a seeded generator against known first draws, over several ranges and with extreme seeds,
 * and then the list shuffle that draws from such a generator. Equal seeds must give equal results,
 * so the tests run two generators or two shuffles side by side and compare them.
 */
#include "Main/Utils/SubtractiveRandom.h"

#include <gtest/gtest.h>

#include <climits>

#include "Main/Utils/ListUtils.h"
#include "Main/Utils/MathUtil.h"

namespace {

using game::SubtractiveRandom;

TEST(SubtractiveRandomSequence, KnownDrawsOfSeedZero) {
  // The reference sequence of Knuth's subtractive generator for seed 0.
  SubtractiveRandom random(0);
  EXPECT_EQ(random.Next(), 1559595546);
  EXPECT_EQ(random.Next(), 1755192844);
  EXPECT_EQ(random.Next(), 1649316166);
}

TEST(SubtractiveRandomSequence, RangesAndExtremeSeeds) {
  // INT_MIN has no positive counterpart in an int, so negating that seed directly would overflow.
  for (int seed : {0, 1, -1, 161803398, INT_MAX, INT_MIN}) {
    SubtractiveRandom a(seed), b(seed);
    for (int i = 0; i < 200; ++i) {
      const int v = a.Next(3, 9);
      ASSERT_GE(v, 3);
      ASSERT_LT(v, 9);
      EXPECT_EQ(b.Next(3, 9), v);
      const double d = a.NextDouble();
      ASSERT_GE(d, 0.0);
      ASSERT_LT(d, 1.0);
      // The value is dropped on purpose: a has just drawn a double, and b must make the same calls
      // to stay in step for the next comparison.
      b.NextDouble();
      // This range is 4294967295 wide, which does not fit in an int.
      const int w = a.Next(INT_MIN, INT_MAX);
      EXPECT_EQ(b.Next(INT_MIN, INT_MAX), w);
    }
  }
  SubtractiveRandom r(3);
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(4, 4), 4);
}

TEST(ListUtilsShuffle, SeededAndRepeatableWithinALevel) {
  game::MathUtil::InitSeed(123);
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> b = a;
  // The second shuffle repeats the first, so a call without a generator starts again from the
  // MathUtil seed and does not go on along one shared sequence.
  game::ListUtils::Shuffle(a);
  game::ListUtils::Shuffle(b);
  EXPECT_EQ(a, b);  // same seed, same length: same permutation
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_NE(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  // The explicit form with a generator of the same seed agrees.
  std::vector<int> c{1, 2, 3, 4, 5, 6, 7, 8};
  SubtractiveRandom random(123);
  game::ListUtils::Shuffle(c, random);
  EXPECT_EQ(c, a);

  std::vector<int> one{9};
  game::ListUtils::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
}

}  // namespace
