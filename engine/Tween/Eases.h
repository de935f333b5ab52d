#pragma once
// The easing curves as plain functions of t in [0, 1] (0 at the start, 1 at
// the end). Tweens use them through Evaluate; per-frame step routines that run
// without tween objects (window animators, sliding widgets) call them directly.
// Nothing is clamped: Back and Elastic overshoot on purpose.
#include "engine/Tween/Ease.h"

namespace engine {

class Eases {
 public:
  // How far Back goes beyond its ends (about 10 %).
  static constexpr float kDefaultOvershoot = 1.70158f;
  // Elastic: peak height (values below 1 count as 1) and the length of one
  // swing as a fraction of the duration.
  static constexpr float kDefaultAmplitude = 1.0f;
  static constexpr float kDefaultPeriod = 0.3f;
  // The ease of a tween that sets none.
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  static float Linear(float t);
  static float InSine(float t);
  static float OutSine(float t);
  static float InOutSine(float t);
  static float InQuad(float t);
  static float OutQuad(float t);
  static float InOutQuad(float t);
  static float InCubic(float t);
  static float OutCubic(float t);
  static float InOutCubic(float t);
  static float InQuart(float t);
  static float OutQuart(float t);
  static float InOutQuart(float t);
  static float InQuint(float t);
  static float OutQuint(float t);
  static float InOutQuint(float t);
  static float InExpo(float t);
  static float OutExpo(float t);
  static float InOutExpo(float t);
  static float InCirc(float t);
  static float OutCirc(float t);
  static float InOutCirc(float t);
  static float InBack(float t, float overshoot = kDefaultOvershoot);
  static float OutBack(float t, float overshoot = kDefaultOvershoot);
  static float InOutBack(float t, float overshoot = kDefaultOvershoot);
  static float InElastic(float t, float amplitude = kDefaultAmplitude, float period = kDefaultPeriod);
  static float OutElastic(float t, float amplitude = kDefaultAmplitude, float period = kDefaultPeriod);
  static float InOutElastic(float t, float amplitude = kDefaultAmplitude,
                            float period = kDefaultPeriod * 1.5f);
  static float InBounce(float t);
  static float OutBounce(float t);
  static float InOutBounce(float t);

  // Any curve by name. `parameter` is the overshoot of Back and the amplitude
  // of Elastic; `period` is Elastic's; a negative value means the default.
  // Unset means the default ease.
  static float Evaluate(Ease ease, float t, float parameter = -1.0f, float period = -1.0f);
};

}  // namespace engine
