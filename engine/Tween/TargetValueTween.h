#pragma once
// A tween of one value of a live scene object (a transform or a UI
// component) through two plain functions. The object is held weakly: once it
// is gone the getter reads a default value and the setter writes nothing, and
// the tween's target is the object, so destroying it kills the tween.
#include "engine/Scene/Object.h"
#include "engine/Tween/Tweens.h"

namespace engine::detail {

template <class T, class V, class Get, class Set>
Tween TargetValueTween(T* object, const V& end, float duration, Get get, Set set) {
  if (!Object::IsAlive(object)) return Tween();
  WeakRef<T> w(object);
  return Tweens::To(
             [w, get] {
               T* p = w.Get();
               return p ? get(*p) : V{};
             },
             [w, set](V v) {
               if (T* p = w.Get()) set(*p, v);
             },
             end, duration)
      .SetTarget(object);
}

}  // namespace engine::detail
