/*
 * Computes the easing curves and selects one at run time. Evaluate swaps unset parameters for the
 * defaults, then switches on the ease to one of the curve functions, which can also be called
 * directly. Nothing here keeps state, so calls are independent of each other. In the polynomial
 * families Out(t) is 1 - In(1 - t), and InOut runs the In shape up to 0.5 and the Out shape after
 * it, each at half size.
 */
#include "engine/Tween/Eases.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// Multiplies in a loop, so a negative base works too; an exponent of 0 or less gives 1.
float Pow(float base, int exponent) {
  float r = 1.0f;
  for (int i = 0; i < exponent; ++i) r *= base;
  return r;
}

// Raises a negative argument to 0, since the circle formulas go below zero once t leaves its range
// and a plain square root would return NaN.
float SafeSqrt(float v) {
  return std::sqrt(std::max(0.0f, v));
}

// The phase shift that makes an elastic swing start at rest; amplitudes
// below 1 would never reach the end value and are raised to 1.
void ElasticShape(float& amplitude, float period, float& shift) {
  // Below 1 the arcsine in the other branch has no result. A quarter period is what that branch
  // gives at exactly 1, so the two agree there.
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    shift = period / 4.0f;
  } else {
    // With amplitude 2 and period 0.3 the arcsine is pi / 6, so the shift is 0.025.
    shift = period / kTwoPi * std::asin(1.0f / amplitude);
  }
}
}  // namespace

float Eases::Linear(float t) {
  return t;
}
float Eases::InSine(float t) {
  return 1.0f - std::cos(t * kPi / 2.0f);
}
float Eases::OutSine(float t) {
  return std::sin(t * kPi / 2.0f);
}
float Eases::InOutSine(float t) {
  return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

float Eases::InQuad(float t) {
  return t * t;
}
float Eases::OutQuad(float t) {
  return 1.0f - (1.0f - t) * (1.0f - t);
}
// At t = 0.75 the second half gives 1 - 0.5 * 0.5 / 2 = 0.875; both halves yield 0.5 at the
// middle.
float Eases::InOutQuad(float t) {
  return t < 0.5f ? 2.0f * t * t : 1.0f - Pow(-2.0f * t + 2.0f, 2) / 2.0f;
}

float Eases::InCubic(float t) {
  return t * t * t;
}
float Eases::OutCubic(float t) {
  return 1.0f - Pow(1.0f - t, 3);
}
float Eases::InOutCubic(float t) {
  return t < 0.5f ? 4.0f * Pow(t, 3) : 1.0f - Pow(-2.0f * t + 2.0f, 3) / 2.0f;
}

float Eases::InQuart(float t) {
  return Pow(t, 4);
}
float Eases::OutQuart(float t) {
  return 1.0f - Pow(1.0f - t, 4);
}
float Eases::InOutQuart(float t) {
  return t < 0.5f ? 8.0f * Pow(t, 4) : 1.0f - Pow(-2.0f * t + 2.0f, 4) / 2.0f;
}

float Eases::InQuint(float t) {
  return Pow(t, 5);
}
float Eases::OutQuint(float t) {
  return 1.0f - Pow(1.0f - t, 5);
}
float Eases::InOutQuint(float t) {
  return t < 0.5f ? 16.0f * Pow(t, 5) : 1.0f - Pow(-2.0f * t + 2.0f, 5) / 2.0f;
}

// The bare power would give 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0.
float Eases::InExpo(float t) {
  return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
// Without the pin at 1 the curve would stop at about 0.999 and the target would miss its end
// value.
float Eases::OutExpo(float t) {
  return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float Eases::InOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

float Eases::InCirc(float t) {
  return 1.0f - SafeSqrt(1.0f - t * t);
}
float Eases::OutCirc(float t) {
  return SafeSqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
// The first half shrinks a quarter circle to half size and the second mirrors it; they meet at
// 0.5.
float Eases::InOutCirc(float t) {
  return t < 0.5f ? (1.0f - SafeSqrt(1.0f - 4.0f * t * t)) / 2.0f
                  : (SafeSqrt(1.0f - Pow(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
}

// The negative square term wins early on, which causes the dip: with the default s, t = 0.5 gives
// about -0.088.
float Eases::InBack(float t, float s) {
  return (s + 1.0f) * t * t * t - s * t * t;
}
float Eases::OutBack(float t, float s) {
  const float u = t - 1.0f;
  return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
}
float Eases::InOutBack(float t, float s) {
  const float s2 = s * 1.525f;
  if (t < 0.5f) {
    // Each half remaps t to its own u; at t = 0.5 both formulas give 0.5 whatever s2 is, so the
    // curve has no step.
    const float u = 2.0f * t;
    return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
  }
  const float u = 2.0f * t - 2.0f;
  return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
}

// The ends return early because the decaying exponential never quite reaches zero. The shift from
// ElasticShape makes the sine term equal 1 as t nears 1, so the curve joins its end without a
// step.
float Eases::InElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s = 0.0f;
  ElasticShape(a, p, s);
  return -(a * std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * kTwoPi / p));
}
float Eases::OutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s = 0.0f;
  ElasticShape(a, p, s);
  return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}
float Eases::InOutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s = 0.0f;
  ElasticShape(a, p, s);
  // Here u runs from -1 to 1, and both branches approach 0.5 at u = 0.
  const float u = 2.0f * t - 1.0f;
  if (u < 0.0f) return -0.5f * a * std::exp2(10.0f * u) * std::sin((u - s) * kTwoPi / p);
  return 0.5f * a * std::exp2(-10.0f * u) * std::sin((u - s) * kTwoPi / p) + 1.0f;
}

// Four parabolas with the same steepness n, which equals d squared, so that each touches 1 where
// the next begins. For t = 0.5 the second applies: t becomes about -0.045 and the result is about
// 0.766.
float Eases::OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float Eases::InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}
float Eases::InOutBounce(float t) {
  return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

float Eases::Evaluate(Ease ease, float t, float parameter, float period) {
  // One argument serves two families. Zero is a real value, not a request for the default: Back
  // then has no overshoot, while Elastic raises it to 1.
  const float back = parameter < 0.0f ? kDefaultOvershoot : parameter;
  const float amplitude = parameter < 0.0f ? kDefaultAmplitude : parameter;
  // Zero counts as unset here as well, because the elastic formulas divide by the period.
  const float elasticPeriod = period <= 0.0f ? kDefaultPeriod : period;
  switch (ease) {
    case Ease::Unset:
      // The recursion ends after one step only while kDefaultEase is not Unset itself.
      return Evaluate(kDefaultEase, t);
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return OutSine(t);
    case Ease::InOutSine:
      return InOutSine(t);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return OutQuad(t);
    case Ease::InOutQuad:
      return InOutQuad(t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return OutCubic(t);
    case Ease::InOutCubic:
      return InOutCubic(t);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return OutQuart(t);
    case Ease::InOutQuart:
      return InOutQuart(t);
    case Ease::InQuint:
      return InQuint(t);
    case Ease::OutQuint:
      return OutQuint(t);
    case Ease::InOutQuint:
      return InOutQuint(t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return OutExpo(t);
    case Ease::InOutExpo:
      return InOutExpo(t);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return OutCirc(t);
    case Ease::InOutCirc:
      return InOutCirc(t);
    case Ease::InElastic:
      return InElastic(t, amplitude, elasticPeriod);
    case Ease::OutElastic:
      return OutElastic(t, amplitude, elasticPeriod);
    case Ease::InOutElastic:
      // The default is half as long again for this curve, matching the default argument of
      // InOutElastic.
      return InOutElastic(t, amplitude, period <= 0.0f ? kDefaultPeriod * 1.5f : period);
    case Ease::InBack:
      return InBack(t, back);
    case Ease::OutBack:
      return OutBack(t, back);
    case Ease::InOutBack:
      return InOutBack(t, back);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOutBounce(t);
  }
  // Reached only with a value that is no member of Ease.
  return t;
}

}  // namespace engine
