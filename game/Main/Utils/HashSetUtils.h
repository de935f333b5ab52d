#pragma once
#include <functional>
#include <ranges>
#include <type_traits>
#include <unordered_set>

namespace game {

class HashSetUtils {
 public:
  // A new set of the elements of `source`, compared with the given hash and
  // equality (the element type's own by default).
  template <class Range, class T = std::remove_cvref_t<std::ranges::range_reference_t<const Range&>>,
            class Hash = std::hash<T>, class Equal = std::equal_to<T>>
  static std::unordered_set<T, Hash, Equal> ToHashSet(const Range& source, Hash hash = Hash(),
                                                      Equal equal = Equal()) {
    std::unordered_set<T, Hash, Equal> set(0, std::move(hash), std::move(equal));
    for (const auto& v : source) set.insert(v);
    return set;
  }
};

}  // namespace game
