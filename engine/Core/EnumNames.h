#pragma once
// Names of enumerations: the engine's stand-in for reflection.
//
// Each enumeration declares its members once, after the enum itself and at
// global scope:
//
//   PD_ENUM_NAMES(game::Channel, "Game.Channel",
//     {"Exception", game::Channel::Exception},
//     {"Error", game::Channel::Error})
//
// Several names may share one value; turning the value back into a name gives
// the member marked canonical ({"Name", E::X, true}), else the first declared.
// PD_FLAGS_ENUM_NAMES declares a bit-flag enumeration, whose unnamed
// combinations print as "A, B" like the original runtime does.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

struct EnumMember {
  std::string name;
  int64_t value = 0;
};

class EnumInfo {
 public:
  EnumInfo(std::string fullName, std::vector<EnumMember> members, std::vector<bool> canonical, bool flags);

  // "Channel" and "Game.Channel".
  const std::string& SimpleName() const { return _simpleName; }
  const std::string& FullName() const { return _fullName; }
  bool IsFlags() const { return _flags; }

  // Every member in declaration order, aliases included.
  const std::vector<EnumMember>& Members() const { return _members; }
  // Number of declared names (aliases included).
  size_t Count() const { return _members.size(); }
  // The distinct values in declaration order.
  const std::vector<int64_t>& DistinctValues() const { return _distinct; }

  bool IsDefined(int64_t value) const { return _canonical.count(value) != 0; }
  // The canonical name of a value; an unnamed value gives its decimal text
  // (flags: the names of its bits joined by ", ").
  std::string ToName(int64_t value) const;
  // Only member names, exactly or ignoring letter case (Latin and Cyrillic).
  std::optional<int64_t> ParseName(std::string_view text, bool ignoreCase) const;
  // Like the original runtime's parse: trims spaces, accepts a member name, a
  // decimal number, or for flags a comma-separated list of names.
  std::optional<int64_t> Parse(std::string_view text, bool ignoreCase) const;

 private:
  std::string _fullName;
  std::string _simpleName;
  std::vector<EnumMember> _members;
  std::vector<int64_t> _distinct;
  std::unordered_map<int64_t, size_t> _canonical;  // value -> member index
  std::unordered_map<std::string, size_t> _byName;
  std::unordered_map<std::string, size_t> _byFoldedName;
  bool _flags = false;
};

// Lower-cases ASCII, Latin-1 and Cyrillic letters of a UTF-8 text.
std::string FoldCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

template <class E>
struct EnumTraits;  // specialised by PD_ENUM_NAMES

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumTraits<E>::Info();
};

template <class E>
struct EnumEntry {
  const char* name;
  E value;
  bool canonical = false;
};

template <class E>
EnumInfo MakeEnumInfo(const char* fullName, std::initializer_list<EnumEntry<E>> entries, bool flags) {
  std::vector<EnumMember> members;
  std::vector<bool> canonical;
  members.reserve(entries.size());
  for (const auto& e : entries) {
    members.push_back({e.name, static_cast<int64_t>(e.value)});
    canonical.push_back(e.canonical);
  }
  return EnumInfo(fullName, std::move(members), std::move(canonical), flags);
}

template <NamedEnum E>
const EnumInfo& EnumOf() {
  return EnumTraits<E>::Info();
}
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumOf<E>().ToName(static_cast<int64_t>(value));
}
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false) {
  auto v = EnumOf<E>().Parse(text, ignoreCase);
  if (!v) return std::nullopt;
  return static_cast<E>(*v);
}
template <NamedEnum E>
std::optional<E> EnumParseName(std::string_view text, bool ignoreCase = false) {
  auto v = EnumOf<E>().ParseName(text, ignoreCase);
  if (!v) return std::nullopt;
  return static_cast<E>(*v);
}
// Every declared member's value in declaration order (aliases included).
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> out;
  for (const auto& m : EnumOf<E>().Members()) out.push_back(static_cast<E>(m.value));
  return out;
}
template <NamedEnum E>
size_t EnumCount() {
  return EnumOf<E>().Count();
}
template <NamedEnum E>
bool EnumIsDefined(E value) {
  return EnumOf<E>().IsDefined(static_cast<int64_t>(value));
}

// A value of any named enumeration, with its type: what the logger takes as a
// channel. Empty when default-constructed.
class EnumValue {
 public:
  EnumValue() = default;
  template <NamedEnum E>
  EnumValue(E value)
      : _info(&EnumOf<E>()), _value(static_cast<int64_t>(value)) {}  // NOLINT: implicit on purpose
  EnumValue(const EnumInfo* info, int64_t value) : _info(info), _value(value) {}

  bool IsEmpty() const { return _info == nullptr; }
  explicit operator bool() const { return _info != nullptr; }
  const EnumInfo* Info() const { return _info; }
  int64_t Value() const { return _value; }
  // The member name; empty text for an empty value.
  std::string Name() const { return _info ? _info->ToName(_value) : std::string(); }
  bool operator==(const EnumValue& o) const { return _info == o._info && _value == o._value; }

 private:
  const EnumInfo* _info = nullptr;
  int64_t _value = 0;
};

}  // namespace engine

#define PD_ENUM_NAMES_IMPL(E, FULL, FLAGS, ...)                                                     \
  template <>                                                                                       \
  struct engine::EnumTraits<E> {                                                                    \
    static const ::engine::EnumInfo& Info() {                                                       \
      static const ::engine::EnumInfo info = ::engine::MakeEnumInfo<E>(FULL, {__VA_ARGS__}, FLAGS); \
      return info;                                                                                  \
    }                                                                                               \
  };

#define PD_ENUM_NAMES(E, FULL, ...) PD_ENUM_NAMES_IMPL(E, FULL, false, __VA_ARGS__)
#define PD_FLAGS_ENUM_NAMES(E, FULL, ...) PD_ENUM_NAMES_IMPL(E, FULL, true, __VA_ARGS__)
