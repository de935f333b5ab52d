#pragma once
// The one JSON writer and reader of the player's saved records.
//
//   std::string text = SlotJson::Serialize(model);       // compact, no white space
//   LivesModel model = SlotJson::Deserialize<LivesModel>(text);  // SlotJsonError when unreadable
//
// Writing: records by their declared members (JsonMembers.h) in that order;
// enumerations as their numbers; texts escaped (JsonText.h); dates with
// their kind and durations in their written form (JsonText.h); optional and
// shared values as null when absent; lists and arrays as arrays; maps as
// objects whose keys are texts, numbers as decimal text, enumerations by
// member name. The two set converters: a set of texts is an object with one
// member x:x per element, a set of 32-bit integers an array; other sets are
// arrays. Hash sets and hash maps are written sorted, so equal contents give
// equal texts.
//
// Reading accepts any valid JSON of that shape: unknown members are
// ignored, missing ones keep their defaults, member names match exactly or
// else ignoring letter case, a set of texts may also be an array, an
// enumeration may also be a member name, a nested null gives a fresh value.
// A text that is not JSON or does not fit the type raises SlotJsonError.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Main/Managers/Data/SlotJsonReader.h"
#include "Main/Managers/Data/SlotJsonWriter.h"

namespace game {

class SlotJson {
 public:
  template <class T>
  static std::string Serialize(const T& value) {
    std::string out;
    AppendTo(out, value);
    return out;
  }
  template <class T>
  static void AppendTo(std::string& out, const T& value) {
    SlotJsonWriter writer(out);
    writer.Write(value);
  }

  // `isNull` tells whether the text was the JSON null (the value is then a
  // fresh T, except that a value type cannot be null and fails).
  template <class T>
  static T Deserialize(std::string_view text, bool& isNull) {
    const nlohmann::json json = Parse(text);
    isNull = json.is_null();
    T value{};
    if (isNull && slotjson::kIsReferenceLike<T>) return value;
    if (isNull && !slotjson::IsOptional<T>::value) {
      throw SlotJsonError("Error reading $: null is no value of a plain type");
    }
    SlotJsonReader::Read(json, value);
    return value;
  }
  template <class T>
  static T Deserialize(std::string_view text) {
    bool isNull = false;
    return Deserialize<T>(text, isNull);
  }

  // SlotJsonError with the parser's message when the text is not JSON.
  static nlohmann::json Parse(std::string_view text);
};

}  // namespace game
