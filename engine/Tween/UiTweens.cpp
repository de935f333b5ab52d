#include "engine/Tween/UiTweens.h"

#include "engine/Scene/Object.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Image.h"

namespace engine {

namespace {

template <class T, class V, class Get, class Set>
Tween Value(T* c, const V& end, float duration, Get get, Set set) {
  if (!Object::IsAlive(c)) return Tween();
  WeakRef<T> w(c);
  return Tweens::To(
             [w, get] {
               T* p = w.Get();
               return p ? get(*p) : V{};
             },
             [w, set](V v) {
               if (T* p = w.Get()) set(*p, v);
             },
             end, duration)
      .SetTarget(c);
}

}  // namespace

Tween UiTweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
  return Value(
      group, endAlpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween UiTweens::Fade(Graphic* graphic, float endAlpha, float duration) {
  return Value(
      graphic, endAlpha, duration, [](Graphic& g) { return g.GetColor().a; },
      [](Graphic& g, float a) {
        Color c = g.GetColor();
        c.a = a;
        g.SetColor(c);
      });
}

Tween UiTweens::ColorTo(Graphic* graphic, const Color& end, float duration) {
  return Value(
      graphic, end, duration, [](Graphic& g) { return g.GetColor(); },
      [](Graphic& g, Color c) { g.SetColor(c); });
}

Tween UiTweens::FillAmount(Image* image, float end, float duration) {
  return Value(
      image, end, duration, [](Image& i) { return i.FillAmount(); },
      [](Image& i, float v) { i.SetFillAmount(v); });
}

}  // namespace engine
