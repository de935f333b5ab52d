#pragma once
// The slot JSON reader: fills a record or value from a parsed JSON value
// (see SlotJson.h for the rules). Failures raise SlotJsonError naming the
// member path.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Main/Managers/Data/JsonMembers.h"
#include "Main/Managers/Data/JsonText.h"
#include "Main/Managers/Data/SlotJsonError.h"
#include "Main/Managers/Data/SlotJsonTraits.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class SlotJsonReader {
 public:
  using Json = nlohmann::json;

  template <class T>
  static void Read(const Json& json, T& out, const std::string& path = "$") {
    using namespace slotjson;
    if constexpr (IsOptional<T>::value) {
      if (json.is_null()) {
        out.reset();
      } else {
        typename T::value_type value{};
        Read(json, value, path);
        out = std::move(value);
      }
    } else if constexpr (IsSharedPtr<T>::value) {
      if (json.is_null()) {
        out.reset();
      } else {
        auto value = std::make_shared<typename T::element_type>();
        Read(json, *value, path);
        out = std::move(value);
      }
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) Fail(path, "a boolean", json);
      out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      if (json.is_string() && engine::NamedEnum<T>) {
        if constexpr (engine::NamedEnum<T>) {
          auto parsed = engine::EnumParse<T>(json.get_ref<const std::string&>(), true);
          if (!parsed) Fail(path, "a member of " + engine::EnumOf<T>().SimpleName(), json);
          out = *parsed;
        }
      } else {
        const auto raw = ReadInteger<std::underlying_type_t<T>>(json, path);
        if constexpr (engine::NamedEnum<T>) {
          // A number that names no member keeps the field's default.
          if (!IsMemberValue(engine::EnumOf<T>(), static_cast<int64_t>(raw))) {
            ReportUnknownMember(path, static_cast<int64_t>(raw), engine::EnumOf<T>());
            return;
          }
        }
        out = static_cast<T>(raw);
      }
    } else if constexpr (std::is_integral_v<T>) {
      out = ReadInteger<T>(json, path);
    } else if constexpr (std::is_floating_point_v<T>) {
      out = static_cast<T>(ReadDouble(json, path));
    } else if constexpr (std::is_same_v<T, std::string>) {
      out = ReadString(json, path);
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
      if (!json.is_string()) Fail(path, "a date", json);
      auto parsed = JsonText::ParseDateTime(json.get_ref<const std::string&>());
      if (!parsed) Fail(path, "a date", json);
      out = *parsed;
    } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
      if (!json.is_string()) Fail(path, "a duration", json);
      auto parsed = JsonText::ParseTimeSpan(json.get_ref<const std::string&>());
      if (!parsed) Fail(path, "a duration", json);
      out = *parsed;
    } else if constexpr (kIsStringSet<T>) {
      // Written as an object of x:x members; an array of texts is read too.
      out.clear();
      if (json.is_null()) return;
      if (json.is_object()) {
        for (const auto& [key, value] : json.items()) out.insert(key);
      } else if (json.is_array()) {
        size_t i = 0;
        for (const auto& element : json) out.insert(ReadString(element, Index(path, i++)));
      } else {
        Fail(path, "a set of texts", json);
      }
    } else if constexpr (kIsSet<T>) {
      out.clear();
      if (json.is_null()) return;
      if (!json.is_array()) Fail(path, "an array", json);
      size_t i = 0;
      for (const auto& element : json) {
        typename T::value_type value{};
        Read(element, value, Index(path, i++));
        out.insert(std::move(value));
      }
    } else if constexpr (kIsMap<T>) {
      out.clear();
      if (json.is_null()) return;
      if (!json.is_object()) Fail(path, "an object", json);
      for (const auto& [key, value] : json.items()) {
        typename T::mapped_type mapped{};
        const std::string memberPath = path + "." + key;
        Read(value, mapped, memberPath);
        out.insert_or_assign(ReadKey<typename T::key_type>(key, memberPath), std::move(mapped));
      }
    } else if constexpr (IsSequence<T>::value) {
      out.clear();
      if (json.is_null()) return;
      if (!json.is_array()) Fail(path, "an array", json);
      size_t i = 0;
      for (const auto& element : json) {
        typename T::value_type value{};
        Read(element, value, Index(path, i++));
        out.push_back(std::move(value));
      }
    } else if constexpr (IsArray<T>::value) {
      out = T{};
      if (json.is_null()) return;
      if (!json.is_array() || json.size() > out.size())
        Fail(path, "an array of at most " + std::to_string(out.size()), json);
      for (size_t i = 0; i < json.size(); ++i) Read(json[i], out[i], Index(path, i));
    } else {
      static_assert(JsonIntrusiveRecord<T> || JsonExternalRecord<T>,
                    "declare the record's members with PD_JSON_FIELDS or PD_JSON_RECORD");
      out = T{};
      if (json.is_null()) return;
      if (!json.is_object()) Fail(path, "an object", json);
      SlotJsonReader reader(json, path);
      VisitJsonMembers(out, reader);
    }
  }

  // The member visitor: members missing from the text keep their defaults.
  template <class T>
  void Field(const char* name, T& value) {
    if (const Json* member = Member(name)) Read(*member, value, _path + "." + name);
  }
  template <class Getter>
  void ReadOnly(const char*, Getter&&) {}
  template <class Getter, class Setter>
  void Property(const char* name, Getter&& getter, Setter&& setter) {
    if (const Json* member = Member(name)) {
      std::remove_cvref_t<decltype(getter())> value{};
      Read(*member, value, _path + "." + name);
      setter(std::move(value));
    }
  }

  [[noreturn]] static void Fail(const std::string& path, const std::string& expected, const Json& found);

  // Names what is being read (e.g. "slot Settings (1)") in the error line of
  // a saved enumeration number that names no member, for as long as it lives
  // on this thread.
  class Source {
   public:
    explicit Source(std::string name);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

   private:
    std::string _name;
    const std::string* _outer;
  };

 private:
  SlotJsonReader(const Json& object, const std::string& path) : _object(object), _path(path) {}

  // The member of that name, else one whose name differs only in letter case.
  const Json* Member(const char* name) const;

  // A declared value; for bit flags, any combination of declared bits.
  static bool IsMemberValue(const engine::EnumInfo& info, int64_t value);
  static void ReportUnknownMember(const std::string& path, int64_t value, const engine::EnumInfo& info);

  static std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }
  static int64_t ReadInteger64(const Json& json, const std::string& path, int64_t min, int64_t max);
  static uint64_t ReadUnsigned64(const Json& json, const std::string& path);
  static double ReadDouble(const Json& json, const std::string& path);
  static std::string ReadString(const Json& json, const std::string& path);

  template <class I>
  static I ReadInteger(const Json& json, const std::string& path) {
    if constexpr (std::is_unsigned_v<I> && sizeof(I) == 8) {
      return ReadUnsigned64(json, path);
    } else {
      return static_cast<I>(ReadInteger64(json, path, static_cast<int64_t>(std::numeric_limits<I>::min()),
                                          static_cast<int64_t>(std::numeric_limits<I>::max())));
    }
  }

  template <class K>
  static K ReadKey(const std::string& key, const std::string& path) {
    if constexpr (std::is_enum_v<K>) {
      auto parsed = engine::EnumParse<K>(key, true);
      if (!parsed) Fail(path, "a member name of " + engine::EnumOf<K>().SimpleName() + " as key", Json(key));
      return *parsed;
    } else if constexpr (std::is_integral_v<K>) {
      return ReadInteger<K>(Json::parse(key, nullptr, false), path);
    } else {
      return K(key);
    }
  }

  const Json& _object;
  const std::string& _path;
};

}  // namespace game
