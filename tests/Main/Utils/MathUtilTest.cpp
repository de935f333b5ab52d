/*
 * Checks the seeded random draws, the angle and line geometry, the clamping of vector lengths and
 * some small vector, colour and range helpers. The draws come from state shared through static
 * calls, so a test that needs repeatable values calls InitSeed first. The other helpers are
 * checked with fixed inputs and results worked out by hand.
 */
#include "Main/Utils/MathUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "Main/Utils/ColorUtil.h"
#include "Main/Utils/MathExtensions.h"
#include "Main/Utils/RangeIntUtils.h"
#include "Main/Utils/VectorExtensions.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::MathUtil;

// Mixes integer and bool draws in a fixed order, so equal lists show that both kinds repeat with
// the seed.
std::vector<int> Draws() {
  std::vector<int> out;
  for (int i = 0; i < 20; ++i) out.push_back(MathUtil::Random(0, 1000));
  for (int i = 0; i < 10; ++i) out.push_back(MathUtil::RandomBool() ? 1 : 0);
  return out;
}

TEST(MathUtilSeed, SameSeedSameDraws) {
  MathUtil::InitSeed(417);
  EXPECT_EQ(MathUtil::Seed(), 417);
  const auto first = Draws();
  MathUtil::InitSeed(417);
  EXPECT_EQ(Draws(), first);
  MathUtil::InitSeed(418);
  EXPECT_NE(Draws(), first);
}

TEST(MathUtilRandom, BothEndsIncluded) {
  MathUtil::InitSeed(5);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = MathUtil::Random(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 6);
    // With 2000 draws over four values, missing an end is practically impossible, and the fixed
    // seed keeps the outcome the same from run to run.
    sawMin |= v == 3;
    sawMax |= v == 6;
    EXPECT_EQ(MathUtil::Random(3, 3), 3);
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawMax);
  // The inclusive upper bound is the largest int, so adding 1 to it in an int to get an exclusive
  // bound would overflow.
  const int top = MathUtil::Random(2147483640, 2147483647);
  EXPECT_GE(top, 2147483640);
}

TEST(MathUtilGeometry, AngleProjectAndSide) {
  // The height is left out: the offset (1, 5, 1) has equal x and z and gives 45 degrees.
  EXPECT_NEAR(MathUtil::GetAngle(Vector3(1, 5, 1), Vector3(0, 0, 0)), 45.0f, 1e-4f);
  EXPECT_NEAR(MathUtil::GetAngle(Vector3(-1, 0, 0), Vector3(0, 0, 0)), 180.0f, 1e-4f);
  // The result is a factor along the second vector, the dot product over its squared length: (3 *
  // 2 + 4 * 0) / 4 = 1.5. A zero vector gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(MathUtil::Project(Vector2(3, 4), Vector2(2, 0)), 1.5f);
  EXPECT_EQ(MathUtil::Project(Vector2(3, 4), Vector2(0, 0)), 0.0f);
  EXPECT_TRUE(MathUtil::IsLeftFromLine({0, 0}, {1, 0}, {0, 1}));
  EXPECT_FALSE(MathUtil::IsLeftFromLine({0, 0}, {1, 0}, {0, -1}));
  // A point on the line itself does not count as left.
  EXPECT_FALSE(MathUtil::IsLeftFromLine({0, 0}, {1, 0}, {2, 0}));
}

TEST(MathUtilClampMagnitude, Table) {
  // A zero vector has no direction to stretch along, so it stays zero although the minimum length
  // is 1.
  Vector3 zero = Vector3::Zero();
  game::MathExtensions::ClampMagnitude(zero, 1.0f, 2.0f);
  EXPECT_EQ(zero, Vector3::Zero());
  Vector3 shortV(0.5f, 0, 0);
  game::MathExtensions::ClampMagnitude(shortV, 1.0f, 2.0f);
  EXPECT_TRUE(Vector3::Approximately(shortV, Vector3(1, 0, 0)));
  // Length 5 is cut to 2 with the direction kept: the factor is 2 / 5 = 0.4, so 3 becomes 1.2 and
  // 4 becomes 1.6.
  Vector3 longV(0, 3, 4);
  game::MathExtensions::ClampMagnitude(longV, 1.0f, 2.0f);
  EXPECT_TRUE(Vector3::Approximately(longV, Vector3(0, 1.2f, 1.6f)));
  Vector3 inside(0, 1.5f, 0);
  game::MathExtensions::ClampMagnitude(inside, 1.0f, 2.0f);
  EXPECT_EQ(inside, Vector3(0, 1.5f, 0));
}

TEST(MathUtilSmallHelpers, VectorsColorsRanges) {
  EXPECT_EQ(game::VectorExtensions::ToVector2(Vector3(1, 2, 3)), Vector2(1, 3));
  EXPECT_EQ(game::VectorExtensions::CutToVector2(Vector3(1, 2, 3)), Vector2(1, 2));
  const engine::Color c(0.2f, 0.4f, 0.6f, 0.9f);
  EXPECT_EQ(game::ColorUtil::GetDisabledColor(c), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(game::ColorUtil::GetEnabledColor(c), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  // Start 5 and length 3. The end, 5 + 3 = 8, is still inside, unlike in a half-open range.
  const game::RangeInt range(5, 3);
  EXPECT_TRUE(game::RangeIntUtils::RangeContains(range, 5));
  EXPECT_TRUE(game::RangeIntUtils::RangeContains(range, 8));
  EXPECT_FALSE(game::RangeIntUtils::RangeContains(range, 4));
  EXPECT_FALSE(game::RangeIntUtils::RangeContains(range, 9));
}

}  // namespace
