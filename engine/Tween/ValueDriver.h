#pragma once
// Getter/setter drivers: a value of any type with +, - and * float (float,
// vectors, colours) and int (rounded to the nearest whole number).
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/Tween/TweenDriver.h"

namespace engine {

template <class T, class Getter, class Setter>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(Getter getter, Setter setter, T end)
      : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

  void Start(bool relative) override {
    _start = _getter();
    if (relative) _end = _start + _end;
    _change = _end - _start;
  }
  void Apply(float factor, int loopOffset) override {
    if constexpr (std::is_integral_v<T>) {
      const double v = static_cast<double>(_start) +
                       static_cast<double>(_change) * (static_cast<double>(loopOffset) + factor);
      _setter(static_cast<T>(std::llround(v)));
    } else {
      _setter(_start + _change * (static_cast<float>(loopOffset) + factor));
    }
  }

 private:
  Getter _getter;
  Setter _setter;
  T _start{};
  T _end{};
  T _change{};
};

}  // namespace engine
