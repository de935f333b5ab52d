#pragma once
// Tween shortcuts for UI components: fades of a canvas group or a graphic,
// a graphic's colour, an image's fill amount. Each tween has the component as
// its target (so it dies with it) and no id; a null or destroyed component
// gives an inactive tween that ignores every call.
#include "engine/Math/Color.h"
#include "engine/Tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

class UiTweens {
 public:
  static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
  static Tween Fade(Graphic* graphic, float endAlpha, float duration);
  static Tween ColorTo(Graphic* graphic, const Color& end, float duration);
  static Tween FillAmount(Image* image, float end, float duration);
};

}  // namespace engine
