#pragma once
#include <cstdint>

#include "Main/Utils/RangeInt.h"

namespace game {

class RangeIntUtils {
 public:
  // start <= target <= start + length, both ends included.
  static constexpr bool RangeContains(const RangeInt& range, int target) {
    return range.start <= target &&
           static_cast<int64_t>(target) <= static_cast<int64_t>(range.start) + range.length;
  }
};

}  // namespace game
