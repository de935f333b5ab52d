/*
 * Builds each tween from a target component, an end value, a duration and two lambdas that read
 * and write the value, and leaves the rest to detail::TargetValueTween. Writes go through the
 * component's own setters, so a group's alpha stays clamped and a graphic can mark its mesh dirty.
 */
#include "engine/Tween/UiTweens.h"

#include "engine/Scene/Object.h"
#include "engine/Tween/TargetValueTween.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Image.h"

namespace engine {

Tween UiTweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
  return detail::TargetValueTween(
      group, endAlpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween UiTweens::Fade(Graphic* graphic, float endAlpha, float duration) {
  return detail::TargetValueTween(
      graphic, endAlpha, duration, [](Graphic& g) { return g.GetColor().a; },
      [](Graphic& g, float a) {
        // The colour is read afresh on each write, so red, green and blue changed by other code
        // meanwhile are kept.
        Color c = g.GetColor();
        c.a = a;
        g.SetColor(c);
      });
}

Tween UiTweens::ColorTo(Graphic* graphic, const Color& end, float duration) {
  return detail::TargetValueTween(
      graphic, end, duration, [](Graphic& g) { return g.GetColor(); },
      [](Graphic& g, Color c) { g.SetColor(c); });
}

Tween UiTweens::FillAmount(Image* image, float end, float duration) {
  return detail::TargetValueTween(
      image, end, duration, [](Image& i) { return i.FillAmount(); },
      [](Image& i, float v) { i.SetFillAmount(v); });
}

}  // namespace engine
