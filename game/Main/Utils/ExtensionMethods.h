#pragma once
// Helpers on any finite sequence.
#include <cstddef>
#include <deque>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <vector>

#include "Main/Utils/MathUtil.h"
#include "Main/Utils/SubtractiveRandom.h"

namespace game {

class ExtensionMethods {
 public:
  template <class Range>
  using ElementOf = std::remove_cvref_t<std::ranges::range_reference_t<const Range&>>;

  // The element at MathUtil::Random(0, count - 1); an empty sequence gives
  // the element type's empty value (null, zero, false).
  template <class Range>
  static ElementOf<Range> GetRandom(const Range& collection) {
    const auto count = static_cast<int>(std::ranges::distance(collection));
    if (count == 0) return ElementOf<Range>{};
    return At(collection, MathUtil::Random(0, count - 1));
  }
  // The element at random.Next(0, count); empty value for an empty sequence.
  template <class Range>
  static ElementOf<Range> GetRandom(const Range& collection, SubtractiveRandom& random) {
    const auto count = static_cast<int>(std::ranges::distance(collection));
    if (count == 0) return ElementOf<Range>{};
    return At(collection, random.Next(0, count));
  }
  // The last `count` elements in source order; none for count <= 0.
  template <class Range>
  static std::vector<ElementOf<Range>> TakeLast(const Range& source, int count) {
    std::vector<ElementOf<Range>> out;
    if (count <= 0) return out;
    std::deque<ElementOf<Range>> queue;
    for (const auto& v : source) {
      queue.push_back(v);
      if (queue.size() > static_cast<size_t>(count)) queue.pop_front();
    }
    out.assign(queue.begin(), queue.end());
    return out;
  }

 private:
  template <class Range>
  static ElementOf<Range> At(const Range& collection, int index) {
    auto it = std::ranges::begin(collection);
    std::ranges::advance(it, index);
    return *it;
  }
};

}  // namespace game
