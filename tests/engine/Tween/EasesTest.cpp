/*
 * Compares the easing curves with values worked out independently of the code under test. A table
 * samples single points, a second test checks both ends of the curves, and a third checks that the
 * directly callable functions give what Evaluate gives. No state is shared, so the tests can run
 * in any order.
 */
#include "engine/Tween/Eases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One sample of a curve, with t as the fraction of the duration that has passed. A negative
// parameter or period is passed on to Evaluate as it stands and selects the default there.
struct EaseCase {
  engine::Ease ease;
  float t;
  float parameter;  // overshoot / amplitude; < 0: default
  float period;     // < 0: default
  float expected;   // from the closed form
};

// Closed forms worked by hand at chosen points.
const EaseCase kCases[] = {
    {engine::Ease::Linear, 0.3f, -1, -1, 0.3f},
    {engine::Ease::Unset, 0.5f, -1, -1, 0.75f},  // the default is OutQuad
    {engine::Ease::InSine, 1.0f / 3.0f, -1, -1, 1.0f - std::cos(3.14159265f / 6.0f)},
    {engine::Ease::OutSine, 1.0f / 3.0f, -1, -1, 0.5f},
    {engine::Ease::InOutSine, 0.25f, -1, -1, (1.0f - std::sqrt(0.5f)) / 2.0f},
    {engine::Ease::InQuad, 0.5f, -1, -1, 0.25f},
    {engine::Ease::OutQuad, 0.5f, -1, -1, 0.75f},
    {engine::Ease::InOutQuad, 0.25f, -1, -1, 0.125f},
    {engine::Ease::InOutQuad, 0.75f, -1, -1, 0.875f},
    {engine::Ease::InCubic, 0.5f, -1, -1, 0.125f},
    {engine::Ease::OutCubic, 0.5f, -1, -1, 0.875f},
    {engine::Ease::InOutCubic, 0.75f, -1, -1, 0.9375f},
    {engine::Ease::InQuart, 0.5f, -1, -1, 0.0625f},
    {engine::Ease::OutQuart, 0.5f, -1, -1, 0.9375f},
    {engine::Ease::InOutQuart, 0.25f, -1, -1, 0.03125f},
    {engine::Ease::InQuint, 0.5f, -1, -1, 0.03125f},
    {engine::Ease::OutQuint, 0.5f, -1, -1, 0.96875f},
    {engine::Ease::InOutQuint, 0.75f, -1, -1, 1.0f - 0.015625f},
    {engine::Ease::InExpo, 0.5f, -1, -1, 0.03125f},
    {engine::Ease::InExpo, 0.0f, -1, -1, 0.0f},
    {engine::Ease::OutExpo, 0.5f, -1, -1, 0.96875f},
    {engine::Ease::OutExpo, 1.0f, -1, -1, 1.0f},
    {engine::Ease::InOutExpo, 0.25f, -1, -1, 0.015625f},
    {engine::Ease::InCirc, 0.6f, -1, -1, 0.2f},
    {engine::Ease::OutCirc, 0.4f, -1, -1, 0.8f},
    {engine::Ease::InOutCirc, 0.25f, -1, -1, (1.0f - std::sqrt(0.75f)) / 2.0f},
    // Back: (s + 1)t^3 - s t^2 and 1 + (s + 1)(t - 1)^3 + s(t - 1)^2.
    {engine::Ease::InBack, 0.5f, -1, -1, 2.70158f * 0.125f - 1.70158f * 0.25f},
    {engine::Ease::OutBack, 0.5f, -1, -1, 1.0f - 2.70158f * 0.125f + 1.70158f * 0.25f},
    {engine::Ease::OutBack, 0.5f, 3.0f, -1, 1.25f},
    {engine::Ease::OutBack, 0.5f, 1.0f, -1, 1.0f},
    {engine::Ease::InOutBack, 0.25f, -1, -1, -0.0996818f},
    {engine::Ease::InOutBack, 0.75f, -1, -1, 1.0996818f},
    // Elastic: a 2^(-10t) sin((t - s) 2pi / p) + 1, s = p / 2pi asin(1 / a).
    {engine::Ease::OutElastic, 0.5f, -1, -1, 1.015625f},
    {engine::Ease::OutElastic, 0.5f, 2.0f, 0.3f, 0.96875f},
    {engine::Ease::OutElastic, 0.2f, 1.5f, -1, 0.8829385f},
    {engine::Ease::InElastic, 0.5f, -1, -1, -0.015625f},
    {engine::Ease::InOutElastic, 0.25f, -1, -1, 0.0119694f},
    {engine::Ease::InOutElastic, 0.75f, 1.5f, -1, 0.9992596f},
    {engine::Ease::OutElastic, 1.0f, 2.0f, 0.3f, 1.0f},
    {engine::Ease::OutBounce, 0.5f, -1, -1, 0.765625f},
    {engine::Ease::OutBounce, 1.0f, -1, -1, 1.0f},
    {engine::Ease::InBounce, 0.5f, -1, -1, 0.234375f},
    {engine::Ease::InOutBounce, 0.25f, -1, -1, 0.1171875f},
};

TEST(TweenEases, MatchClosedFormsAtSampledPoints) {
  for (const EaseCase& c : kCases) {
    // For OutBack at 0.5 with overshoot 3 the form gives 1 - 4 * 0.125 + 3 * 0.25 = 1.25. For
    // OutElastic with amplitude 2 and period 0.3, s is 0.025 and the sine is -0.5, so the result
    // is 1 - 2 * 0.03125 * 0.5 = 0.96875. The tolerance leaves room for float rounding and for
    // expected values written with few digits.
    EXPECT_NEAR(engine::Eases::Evaluate(c.ease, c.t, c.parameter, c.period), c.expected, 2e-5f)
        << engine::EnumName(c.ease) << " at " << c.t << " parameter " << c.parameter;
  }
}

TEST(TweenEases, EveryCurveRunsFromZeroToOne) {
  for (engine::Ease e : engine::EnumValues<engine::Ease>()) {
    // The ends need care in some curves: the bare exponential 2^(10(t - 1)) is about 0.001 at t =
    // 0, far outside this tolerance, so InExpo has to return 0 there explicitly.
    EXPECT_NEAR(engine::Eases::Evaluate(e, 0.0f), 0.0f, 1e-6f) << engine::EnumName(e);
    EXPECT_NEAR(engine::Eases::Evaluate(e, 1.0f), 1.0f, 1e-6f) << engine::EnumName(e);
  }
}

TEST(TweenEases, PlainFunctionsAgreeWithEvaluate) {
  EXPECT_FLOAT_EQ(engine::Eases::InCubic(0.3f), engine::Eases::Evaluate(engine::Ease::InCubic, 0.3f));
  // With the overshoot left out on both sides, this also ties the function's default argument to
  // the default in Evaluate.
  EXPECT_FLOAT_EQ(engine::Eases::OutBack(0.3f), engine::Eases::Evaluate(engine::Ease::OutBack, 0.3f));
  EXPECT_FLOAT_EQ(engine::Eases::InBack(0.7f, 2.0f),
                  engine::Eases::Evaluate(engine::Ease::InBack, 0.7f, 2.0f));
  // Nothing is clamped: OutBack overshoots past 1 on its way.
  EXPECT_GT(engine::Eases::OutBack(0.7f), 1.0f);
  // At 0.2 the form gives 2.70158 * 0.008 - 1.70158 * 0.04, about -0.046. Code that uses these
  // curves must accept values outside 0 to 1.
  EXPECT_LT(engine::Eases::InBack(0.2f), 0.0f);
}

}  // namespace
