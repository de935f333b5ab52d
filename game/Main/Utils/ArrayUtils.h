#pragma once
// In-place growing and shrinking of arrays. Indexes must be valid
// (0 <= index < size for RemoveAt, 0 <= index <= size for Insert).
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace game {

class ArrayUtils {
 public:
  template <class T>
  static void Add(std::vector<T>& values, T value) {
    values.push_back(std::move(value));
  }
  // Grows the array by `count` and stores the elements of `values` from the
  // old end; `count` is the number of elements `values` holds.
  template <class T, class Range>
  static void AddRange(std::vector<T>& array, size_t count, const Range& values) {
    const size_t oldSize = array.size();
    array.resize(oldSize + count);
    size_t i = oldSize;
    for (const auto& v : values) {
      if (i >= array.size()) break;
      array[i++] = v;
    }
  }
  template <class T>
  static void Insert(std::vector<T>& values, T value, size_t index) {
    values.insert(values.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
  }
  // Removes the first element equal to `value`; nothing when absent.
  template <class T>
  static void Remove(std::vector<T>& values, const T& value) {
    auto it = std::find(values.begin(), values.end(), value);
    if (it != values.end()) RemoveAt(values, static_cast<size_t>(it - values.begin()));
  }
  template <class T>
  static void RemoveAt(std::vector<T>& values, size_t index) {
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(index));
  }
};

}  // namespace game
