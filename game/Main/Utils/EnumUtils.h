#pragma once
// Counting, listing and parsing enumeration members by name, through the
// enumeration name registry (PD_ENUM_NAMES).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Core/EnumNames.h"

namespace game {

class EnumUtils {
 public:
  // The number of declared members (aliases included), counted once and
  // cached; 0 for a type that is not a named enumeration.
  template <class T>
  static size_t GetCount() {
    if constexpr (engine::NamedEnum<T>) {
      auto& cache = EnumCount();
      auto it = cache.find(std::type_index(typeid(T)));
      if (it != cache.end()) return it->second;
      const size_t count = engine::EnumCount<T>();
      cache.emplace(std::type_index(typeid(T)), count);
      return count;
    } else {
      return 0;
    }
  }

  // Every declared member, in ascending order of value.
  template <engine::NamedEnum T>
  static std::vector<T> GetValues() {
    std::vector<T> values = engine::EnumValues<T>();
    std::stable_sort(values.begin(), values.end(),
                     [](T a, T b) { return static_cast<int64_t>(a) < static_cast<int64_t>(b); });
    return values;
  }

  // A member name ignoring case, or a number; anything else throws
  // std::invalid_argument naming the text and the enumeration.
  template <engine::NamedEnum T>
  static T Parse(std::string_view value) {
    auto parsed = engine::EnumOf<T>().Parse(value, true);
    if (!parsed) {
      throw std::invalid_argument("Requested value '" + std::string(value) + "' was not found in " +
                                  engine::EnumOf<T>().FullName() + ".");
    }
    return static_cast<T>(*parsed);
  }
  // The text form of a number.
  template <engine::NamedEnum T, class N>
  requires std::is_integral_v<N>
  static T Parse(N value) { return Parse<T>(std::to_string(value)); }

  // True when a member name equals `value` ignoring case; numbers are not
  // accepted. On failure `result` is the value 0.
  template <engine::NamedEnum T>
  static bool TryParse(std::string_view value, T& result) {
    auto parsed = engine::EnumOf<T>().ParseName(value, true);
    if (!parsed) {
      result = static_cast<T>(0);
      return false;
    }
    result = static_cast<T>(*parsed);
    return true;
  }

  // Every declared member, ascending, whose bits are all set in `input`
  // (a member of value 0 always).
  template <engine::NamedEnum T>
  static std::vector<T> GetFlags(T input) {
    using U = std::make_unsigned_t<std::underlying_type_t<T>>;
    const U bits = static_cast<U>(input);
    std::vector<T> out;
    for (T member : GetValues<T>()) {
      const U m = static_cast<U>(member);
      if ((bits & m) == m) out.push_back(member);
    }
    return out;
  }

 private:
  static std::unordered_map<std::type_index, size_t>& EnumCount() {
    static std::unordered_map<std::type_index, size_t> cache;
    return cache;
  }
};

}  // namespace game
