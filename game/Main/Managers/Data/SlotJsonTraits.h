#pragma once
// Which shapes of C++ value the slot JSON knows (see SlotJson.h).
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Core/DateTime.h"
#include "engine/Core/TimeSpan.h"

namespace game::slotjson {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::list<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsOrderedSet : std::false_type {};
template <class T, class C, class A>
struct IsOrderedSet<std::set<T, C, A>> : std::true_type {};
template <class T>
struct IsHashSet : std::false_type {};
template <class T, class H, class E, class A>
struct IsHashSet<std::unordered_set<T, H, E, A>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsOrderedMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsHashMap : std::false_type {};
template <class K, class V, class H, class E, class A>
struct IsHashMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
inline constexpr bool kIsSet = IsOrderedSet<T>::value || IsHashSet<T>::value;
template <class T>
inline constexpr bool kIsMap = IsOrderedMap<T>::value || IsHashMap<T>::value;

// The two sets with a converter of their own.
template <class T, class E>
constexpr bool SetOf() {
  if constexpr (kIsSet<T>) {
    return std::is_same_v<typename T::value_type, E>;
  } else {
    return false;
  }
}
template <class T>
inline constexpr bool kIsStringSet = SetOf<T, std::string>();
template <class T>
inline constexpr bool kIsIntSet = SetOf<T, int32_t>();

// Values that a JSON null may stand for (the original's reference types):
// a top-level null reads as a missing record.
template <class T>
inline constexpr bool kIsReferenceLike =
    std::is_class_v<T> && !IsOptional<T>::value && !std::is_same_v<T, engine::DateTime> &&
    !std::is_same_v<T, engine::TimeSpan>;

}  // namespace game::slotjson
