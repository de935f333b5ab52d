#pragma once
// Reusable tween sequences. Each call builds and returns a new sequence on
// the engine's tweening facility (appending puts a step after the current
// end, joining runs it with the last appended one; default eases unless
// stated).
//
//   TweenRecipes::JellyYoyo(icon->GetTransform(), 1.2f, 0.9f, 0.3f).SetId(icon);
#include <functional>

#include "engine/Math/Color.h"
#include "engine/Tween/Sequence.h"

namespace engine {
class Graphic;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class TweenRecipes {
 public:
  // Squash, stretch, jump up by `height`, land, squash and settle: lasts 9/8
  // of `duration`. Either callback may be empty.
  static engine::Sequence CartoonJumpUpAnchored(engine::RectTransform* rect, float height, float duration,
                                                float jellyPower, std::function<void()> onJumpMoment = {},
                                                std::function<void()> onLandingMoment = {});
  // Uniform scale to scaleOut, scaleIn, then the final scale (the scale at
  // the call when finalScale is -1), each time / 3.
  static engine::Sequence JellyYoyo(engine::Transform* transform, float scaleOut, float scaleIn, float time,
                                    float finalScale = -1.0f);
  // To targetColor over duration * maxColorPoint, back over the rest.
  static engine::Sequence ColorBlink(engine::Graphic* image, const engine::Color& targetColor, float duration,
                                     float maxColorPoint);
  // Swings of the z angle that alternate and shrink linearly, `phases` times.
  static engine::Sequence JellyRotation(engine::Transform* transform, float maxAngle, int phases,
                                        float duration);
};

}  // namespace game
