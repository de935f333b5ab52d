/*
 * Gives a colour its disabled form with alpha 0.5 and its enabled form with alpha 1.
 */
#pragma once
#include "engine/Math/Color.h"

namespace game {

class ColorUtil {
 public:
  static constexpr engine::Color GetDisabledColor(const engine::Color& color) {
    return color.WithAlpha(0.5f);
  }
  static constexpr engine::Color GetEnabledColor(const engine::Color& color) { return color.WithAlpha(1.0f); }
};

}  // namespace game
