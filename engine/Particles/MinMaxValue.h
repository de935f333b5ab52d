#pragma once
// A number that is either a constant or picked between two constants (both
// included) for each use: start delay, lifetime, speed, size, rotation,
// emission rate, burst counts.
namespace engine {

struct MinMaxValue {
  enum class Mode { Constant, TwoConstants };
  Mode mode = Mode::Constant;
  float min = 0.0f;
  float max = 0.0f;  // the constant in Constant mode

  MinMaxValue() = default;
  MinMaxValue(float constant)
      : mode(Mode::Constant), min(constant), max(constant) {}  // NOLINT: implicit on purpose
  MinMaxValue(float lo, float hi) : mode(Mode::TwoConstants), min(lo), max(hi) {}

  // random01 in [0, 1].
  float Evaluate(float random01) const { return mode == Mode::Constant ? max : min + (max - min) * random01; }
  float Constant() const { return max; }
  float ConstantMin() const { return mode == Mode::Constant ? max : min; }
  float ConstantMax() const { return max; }
};

}  // namespace engine
