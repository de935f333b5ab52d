#pragma once
// Tween shortcuts for transforms and UI rectangles. Each tween has the
// transform as its target (so it dies with the transform) and no id; a null
// or destroyed transform gives an inactive tween that ignores every call.
// World values: Move, Rotate, Jump, Path; local values: the Local... forms;
// scales, shakes and punches work on local values.
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Tween/PathMode.h"
#include "engine/Tween/PathType.h"
#include "engine/Tween/RotateMode.h"
#include "engine/Tween/ShakeMode.h"
#include "engine/Tween/Tween.h"

namespace engine {

class Transform;
class RectTransform;

class TransformTweens {
 public:
  static Tween Move(Transform* t, const Vector3& end, float duration);
  static Tween MoveX(Transform* t, float end, float duration);
  static Tween MoveY(Transform* t, float end, float duration);
  static Tween MoveZ(Transform* t, float end, float duration);
  static Tween LocalMove(Transform* t, const Vector3& end, float duration);
  static Tween LocalMoveX(Transform* t, float end, float duration);
  static Tween LocalMoveY(Transform* t, float end, float duration);
  static Tween LocalMoveZ(Transform* t, float end, float duration);

  static Tween Scale(Transform* t, const Vector3& end, float duration);
  static Tween Scale(Transform* t, float uniformEnd, float duration);
  static Tween ScaleX(Transform* t, float end, float duration);
  static Tween ScaleY(Transform* t, float end, float duration);
  static Tween ScaleZ(Transform* t, float end, float duration);

  // Euler angles in degrees.
  static Tween Rotate(Transform* t, const Vector3& endEuler, float duration,
                      RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Transform* t, const Vector3& endEuler, float duration,
                           RotateMode mode = RotateMode::Shortest);

  // `jumps` hops rising `power` (world or local y) on the way to `end`.
  static Tween Jump(Transform* t, const Vector3& end, float power, int jumps, float duration);
  static Tween LocalJump(Transform* t, const Vector3& end, float power, int jumps, float duration);

  // Through `points` from where the transform stands when the tween starts.
  static Tween Path(Transform* t, std::vector<Vector3> points, float duration,
                    PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
  static Tween LocalPath(Transform* t, std::vector<Vector3> points, float duration,
                         PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
                         int resolution = 10);

  // Shakes end where they started; randomness in degrees (0..180).
  static Tween ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true, ShakeMode mode = ShakeMode::Full);
  static Tween ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true, ShakeMode mode = ShakeMode::Full);
  static Tween ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true, ShakeMode mode = ShakeMode::Full);
  static Tween ShakeScale(Transform* t, float duration, float strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true, ShakeMode mode = ShakeMode::Full);

  // Punches end where they started; elasticity 0..1.
  static Tween PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);

  // UI rectangles.
  static Tween AnchorPos(RectTransform* t, const Vector2& end, float duration);
  static Tween AnchorPosX(RectTransform* t, float end, float duration);
  static Tween AnchorPosY(RectTransform* t, float end, float duration);
  static Tween SizeDelta(RectTransform* t, const Vector2& end, float duration);
};

}  // namespace engine
