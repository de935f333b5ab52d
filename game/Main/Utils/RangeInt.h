#pragma once

namespace game {

// A start and a length.
struct RangeInt {
  int start = 0;
  int length = 0;

  constexpr RangeInt() = default;
  constexpr RangeInt(int start_, int length_) : start(start_), length(length_) {}
  constexpr int End() const { return start + length; }
};

}  // namespace game
