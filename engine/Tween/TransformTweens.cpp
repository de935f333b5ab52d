/*
 * Builds tweens that animate a Transform or RectTransform, by two routes. Moves, scales and UI
 * values hand a getter and a setter to detail::TargetValueTween, which wraps them for Tweens::To.
 * Rotations, jumps, paths, shakes and punches go through Driven, which builds a driver around a
 * Vector3Access, the read and write pair made by Access. Both routes reach the object through a
 * WeakRef at every read and write, and both return an inactive Tween when the object is not alive
 * at creation. Nothing is stored here between calls.
 */
#include "engine/Tween/TransformTweens.h"

#include <utility>

#include "engine/Scene/Object.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/JumpDriver.h"
#include "engine/Tween/PathDriver.h"
#include "engine/Tween/PunchDriver.h"
#include "engine/Tween/RotateDriver.h"
#include "engine/Tween/ShakeDriver.h"
#include "engine/Tween/TargetValueTween.h"
#include "engine/Tween/Tweens.h"

namespace engine {

namespace {

// Pairs a getter and a setter for one Vector3 property, so a driver need not know which property
// it moves. `t` is only wrapped here, not dereferenced. Keep it so, because callers build the pair
// before Driven tests whether the transform is alive.
template <class Get, class Set>
Vector3Access Access(Transform* t, Get get, Set set) {
  WeakRef<Transform> w(t);
  // Both lambdas hold their own copy of the weak reference, since the pair outlives this call. A
  // raw pointer in its place would dangle once the transform is destroyed. With the transform gone
  // a read gives zero and a write does nothing, so a driver can call either one at any time.
  return {[w, get] {
            Transform* p = w.Get();
            return p ? get(*p) : Vector3::Zero();
          },
          [w, set](const Vector3& v) {
            if (Transform* p = w.Get()) set(*p, v);
          }};
}

// Used by Jump and Path; their local forms differ from them only in taking LocalPosition instead.
Vector3Access WorldPosition(Transform* t) {
  return Access(
      t, [](Transform& p) { return p.Position(); }, [](Transform& p, const Vector3& v) { p.SetPosition(v); });
}
Vector3Access LocalPosition(Transform* t) {
  return Access(
      t, [](Transform& p) { return p.LocalPosition(); },
      [](Transform& p, const Vector3& v) { p.SetLocalPosition(v); });
}
// Shared by LocalRotate, ShakeRotation and PunchRotation, so all three write local angles; only
// Rotate uses the world pair.
Vector3Access LocalEuler(Transform* t) {
  return Access(
      t, [](Transform& p) { return p.LocalEulerAngles(); },
      [](Transform& p, const Vector3& v) { p.SetLocalEulerAngles(v); });
}
Vector3Access WorldEuler(Transform* t) {
  return Access(
      t, [](Transform& p) { return p.EulerAngles(); },
      [](Transform& p, const Vector3& v) { p.SetEulerAngles(v); });
}
Vector3Access LocalScale(Transform* t) {
  return Access(
      t, [](Transform& p) { return p.LocalScale(); },
      [](Transform& p, const Vector3& v) { p.SetLocalScale(v); });
}

// Makes a driver of type D from the remaining arguments and ties its tween to the transform.
// `duration` sets the tween's length only and is not passed on to the driver, so a driver that
// needs it must get it again among `args`.
template <class D, class... Args>
Tween Driven(Transform* t, float duration, Args&&... args) {
  if (!Object::IsAlive(t)) return Tween();
  // SetTarget returns a reference to the temporary handle; returning by value copies the handle
  // out before that temporary dies.
  return Tweens::WithDriver<D>(duration, std::forward<Args>(args)...).SetTarget(t);
}

}  // namespace

// The type of `end` fixes the tweened type: Vector3 here, float in the single-axis forms. The
// getter and setter must use that same type. This writes all three axes, so beside a MoveX on the
// same transform the one updated last decides x.
Tween TransformTweens::Move(Transform* t, const Vector3& end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.Position(); },
      [](Transform& p, Vector3 v) { p.SetPosition(v); });
}
// Each write reads the current position again and replaces x alone, so the other axes keep
// whatever moved them meanwhile. With the transform at (1, 2, 3), a written x of 5 gives (5, 2,
// 3). That lets MoveX and MoveY run side by side with different eases.
Tween TransformTweens::MoveX(Transform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.Position().x; },
      [](Transform& p, float v) {
        Vector3 q = p.Position();
        q.x = v;
        p.SetPosition(q);
      });
}
Tween TransformTweens::MoveY(Transform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.Position().y; },
      [](Transform& p, float v) {
        Vector3 q = p.Position();
        q.y = v;
        p.SetPosition(q);
      });
}
Tween TransformTweens::MoveZ(Transform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.Position().z; },
      [](Transform& p, float v) {
        Vector3 q = p.Position();
        q.z = v;
        p.SetPosition(q);
      });
}
Tween TransformTweens::LocalMove(Transform* t, const Vector3& end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.LocalPosition(); },
      [](Transform& p, Vector3 v) { p.SetLocalPosition(v); });
}
// Works like MoveX but on the position relative to the parent, so a moving parent still carries
// the transform along while this tween runs.
Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.LocalPosition().x; },
      [](Transform& p, float v) {
        Vector3 q = p.LocalPosition();
        q.x = v;
        p.SetLocalPosition(q);
      });
}
Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.LocalPosition().y; },
      [](Transform& p, float v) {
        Vector3 q = p.LocalPosition();
        q.y = v;
        p.SetLocalPosition(q);
      });
}
Tween TransformTweens::LocalMoveZ(Transform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.LocalPosition().z; },
      [](Transform& p, float v) {
        Vector3 q = p.LocalPosition();
        q.z = v;
        p.SetLocalPosition(q);
      });
}

Tween TransformTweens::Scale(Transform* t, const Vector3& end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.LocalScale(); },
      [](Transform& p, Vector3 v) { p.SetLocalScale(v); });
}
// The explicit Vector3 selects the overload above; passing the float on would make this function
// call itself.
Tween TransformTweens::Scale(Transform* t, float uniformEnd, float duration) {
  return Scale(t, Vector3(uniformEnd, uniformEnd, uniformEnd), duration);
}
// Reads and writes only the x part of the local scale, so separate axis tweens can overlap, for
// instance in a squash and stretch.
Tween TransformTweens::ScaleX(Transform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.LocalScale().x; },
      [](Transform& p, float v) {
        Vector3 q = p.LocalScale();
        q.x = v;
        p.SetLocalScale(q);
      });
}
Tween TransformTweens::ScaleY(Transform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.LocalScale().y; },
      [](Transform& p, float v) {
        Vector3 q = p.LocalScale();
        q.y = v;
        p.SetLocalScale(q);
      });
}
Tween TransformTweens::ScaleZ(Transform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](Transform& p) { return p.LocalScale().z; },
      [](Transform& p, float v) {
        Vector3 q = p.LocalScale();
        q.z = v;
        p.SetLocalScale(q);
      });
}

// Takes the driver route because `mode` affects how the angles travel, which a plain getter and
// setter cannot express. The driver gets `endEuler` and `mode` unchanged.
Tween TransformTweens::Rotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
  return Driven<RotateDriver>(t, duration, WorldEuler(t), endEuler, mode);
}
Tween TransformTweens::LocalRotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
  return Driven<RotateDriver>(t, duration, LocalEuler(t), endEuler, mode);
}

// The driver writes the whole position, so a MoveX or MoveY running on the same transform would
// compete with it.
Tween TransformTweens::Jump(Transform* t, const Vector3& end, float power, int jumps, float duration) {
  return Driven<JumpDriver>(t, duration, WorldPosition(t), end, power, jumps);
}
Tween TransformTweens::LocalJump(Transform* t, const Vector3& end, float power, int jumps, float duration) {
  return Driven<JumpDriver>(t, duration, LocalPosition(t), end, power, jumps);
}

// `points` is taken by value and moved into the driver, so the caller's list may change or go away
// afterwards. If the transform is not alive, the list is simply dropped.
Tween TransformTweens::Path(Transform* t, std::vector<Vector3> points, float duration, PathType type,
                            PathMode mode, int resolution) {
  return Driven<PathDriver>(t, duration, WorldPosition(t), std::move(points), type, mode, resolution);
}
Tween TransformTweens::LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type,
                                 PathMode mode, int resolution) {
  return Driven<PathDriver>(t, duration, LocalPosition(t), std::move(points), type, mode, resolution);
}

// `duration` appears twice on purpose: the first sets the tween's length and is used up by Driven,
// the second is the driver's own argument. Changing one without the other would make the two
// disagree.
Tween TransformTweens::ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato,
                                     float randomness, bool fadeOut, ShakeMode mode) {
  return Driven<ShakeDriver>(t, duration, LocalPosition(t), duration, strength, vibrato, randomness, fadeOut,
                             mode);
}
Tween TransformTweens::ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato,
                                     float randomness, bool fadeOut, ShakeMode mode) {
  return Driven<ShakeDriver>(t, duration, LocalEuler(t), duration, strength, vibrato, randomness, fadeOut,
                             mode);
}
Tween TransformTweens::ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato,
                                  float randomness, bool fadeOut, ShakeMode mode) {
  return Driven<ShakeDriver>(t, duration, LocalScale(t), duration, strength, vibrato, randomness, fadeOut,
                             mode);
}
// Spreads one strength over the three axes, so 0.2 becomes (0.2, 0.2, 0.2), and leaves the rest to
// the Vector3 form.
Tween TransformTweens::ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut, ShakeMode mode) {
  return ShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, mode);
}

// The punch forms share one driver and differ only in the local property they hand it. Unlike a
// shake, the driver is not given the duration.
Tween TransformTweens::PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato,
                                     float elasticity) {
  return Driven<PunchDriver>(t, duration, LocalPosition(t), punch, vibrato, elasticity);
}
Tween TransformTweens::PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato,
                                     float elasticity) {
  return Driven<PunchDriver>(t, duration, LocalEuler(t), punch, vibrato, elasticity);
}
Tween TransformTweens::PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato,
                                  float elasticity) {
  return Driven<PunchDriver>(t, duration, LocalScale(t), punch, vibrato, elasticity);
}

// RectTransform values always take the getter and setter route, since Access and Driven accept
// only a Transform.
Tween TransformTweens::AnchorPos(RectTransform* t, const Vector2& end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](RectTransform& p) { return p.AnchoredPosition(); },
      [](RectTransform& p, Vector2 v) { p.SetAnchoredPosition(v); });
}
// Rereads the anchored position at each write, so an AnchorPosY tween on the same rectangle can
// run at the same time.
Tween TransformTweens::AnchorPosX(RectTransform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](RectTransform& p) { return p.AnchoredPosition().x; },
      [](RectTransform& p, float v) {
        Vector2 q = p.AnchoredPosition();
        q.x = v;
        p.SetAnchoredPosition(q);
      });
}
Tween TransformTweens::AnchorPosY(RectTransform* t, float end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](RectTransform& p) { return p.AnchoredPosition().y; },
      [](RectTransform& p, float v) {
        Vector2 q = p.AnchoredPosition();
        q.y = v;
        p.SetAnchoredPosition(q);
      });
}
Tween TransformTweens::SizeDelta(RectTransform* t, const Vector2& end, float duration) {
  return detail::TargetValueTween(
      t, end, duration, [](RectTransform& p) { return p.SizeDelta(); },
      [](RectTransform& p, Vector2 v) { p.SetSizeDelta(v); });
}

}  // namespace engine
