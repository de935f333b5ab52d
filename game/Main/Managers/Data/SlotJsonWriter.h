#pragma once
// The slot JSON writer: compact JSON of a record or value, appended to a text
// builder (see SlotJson.h for the rules).
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Main/Managers/Data/JsonMembers.h"
#include "Main/Managers/Data/JsonText.h"
#include "Main/Managers/Data/SlotJsonTraits.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class SlotJsonWriter {
 public:
  explicit SlotJsonWriter(std::string& out) : _out(out) {}

  template <class T>
  void Write(const T& value) {
    using namespace slotjson;
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
      _out += "null";
    } else if constexpr (std::is_same_v<T, bool>) {
      _out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
      WriteInteger(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
      WriteInteger(value);
    } else if constexpr (std::is_same_v<T, float>) {
      JsonText::AppendFloat(_out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
      JsonText::AppendDouble(_out, static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      JsonText::AppendQuoted(_out, std::string_view(value));
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
      _out += '"';
      JsonText::AppendDateTime(_out, value);
      _out += '"';
    } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
      _out += '"';
      JsonText::AppendTimeSpan(_out, value);
      _out += '"';
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
      if (value) {
        Write(*value);
      } else {
        _out += "null";
      }
    } else if constexpr (kIsStringSet<T>) {
      // A set of texts: {"x":"x",...}.
      _out += '{';
      bool first = true;
      ForEachInOrder(value, [&](const std::string& element) {
        if (!first) _out += ',';
        first = false;
        JsonText::AppendQuoted(_out, element);
        _out += ':';
        JsonText::AppendQuoted(_out, element);
      });
      _out += '}';
    } else if constexpr (kIsSet<T>) {
      _out += '[';
      bool first = true;
      ForEachInOrder(value, [&](const auto& element) {
        if (!first) _out += ',';
        first = false;
        Write(element);
      });
      _out += ']';
    } else if constexpr (kIsMap<T>) {
      WriteMap(value);
    } else if constexpr (IsSequence<T>::value || IsArray<T>::value) {
      _out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) _out += ',';
        first = false;
        Write(static_cast<const typename T::value_type&>(element));
      }
      _out += ']';
    } else {
      static_assert(JsonIntrusiveRecord<T> || JsonExternalRecord<T>,
                    "declare the record's members with PD_JSON_FIELDS or PD_JSON_RECORD");
      _out += '{';
      const bool outerFirst = _first;
      _first = true;
      VisitJsonMembers(value, *this);
      _first = outerFirst;
      _out += '}';
    }
  }

  // The member visitor.
  template <class T>
  void Field(const char* name, const T& value) {
    Name(name);
    Write(value);
  }
  template <class Getter>
  void ReadOnly(const char* name, Getter&& getter) {
    Name(name);
    Write(getter());
  }
  template <class Getter, class Setter>
  void Property(const char* name, Getter&& getter, Setter&&) {
    ReadOnly(name, getter);
  }

 private:
  void Name(const char* name) {
    if (!_first) _out += ',';
    _first = false;
    JsonText::AppendQuoted(_out, name);
    _out += ':';
  }

  template <class I>
  void WriteInteger(I value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    (void)ec;
    _out.append(buffer, end);
  }

  // Ordered sets in their order; hash sets sorted, so equal sets always give
  // the same text.
  template <class S, class F>
  static void ForEachInOrder(const S& set, F&& call) {
    if constexpr (slotjson::IsHashSet<S>::value) {
      std::vector<const typename S::value_type*> sorted;
      sorted.reserve(set.size());
      for (const auto& element : set) sorted.push_back(&element);
      std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return *a < *b; });
      for (auto* element : sorted) call(*element);
    } else {
      for (const auto& element : set) call(element);
    }
  }

  template <class K>
  static std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
      static_assert(engine::NamedEnum<K>, "map keys of enumeration type need PD_ENUM_NAMES");
      return engine::EnumName(key);
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
      return std::to_string(key);
    } else {
      static_assert(std::is_convertible_v<const K&, std::string_view>,
                    "map keys are texts, numbers or enums");
      return std::string(std::string_view(key));
    }
  }

  template <class M>
  void WriteMap(const M& map) {
    _out += '{';
    bool first = true;
    auto one = [&](const auto& key, const auto& mapped) {
      if (!first) _out += ',';
      first = false;
      JsonText::AppendQuoted(_out, KeyText(key));
      _out += ':';
      Write(mapped);
    };
    if constexpr (slotjson::IsHashMap<M>::value) {
      std::vector<const typename M::value_type*> sorted;
      sorted.reserve(map.size());
      for (const auto& entry : map) sorted.push_back(&entry);
      std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
      for (auto* entry : sorted) one(entry->first, entry->second);
    } else {
      for (const auto& [key, mapped] : map) one(key, mapped);
    }
    _out += '}';
  }

  std::string& _out;
  bool _first = true;
};

}  // namespace game
