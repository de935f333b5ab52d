#pragma once
// A colour that is either fixed or picked between two colours for each
// particle.
#include "engine/Math/Color.h"

namespace engine {

struct MinMaxColor {
  enum class Mode { Color, TwoColors };
  Mode mode = Mode::Color;
  engine::Color min = engine::Color::White();
  engine::Color max = engine::Color::White();  // the colour in Color mode

  MinMaxColor() = default;
  MinMaxColor(engine::Color c) : mode(Mode::Color), min(c), max(c) {}  // NOLINT: implicit on purpose
  MinMaxColor(engine::Color a, engine::Color b) : mode(Mode::TwoColors), min(a), max(b) {}

  engine::Color Evaluate(float random01) const {
    return mode == Mode::Color ? max : engine::Color::LerpUnclamped(min, max, random01);
  }
};

}  // namespace engine
