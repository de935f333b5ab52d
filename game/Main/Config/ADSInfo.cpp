/*
 * Reads one ad placement from a JSON text and throws ConfigParseError when the text or a member
 * does not fit. Parse checks the shape, then the nesting depth, and then matches each member to a
 * field, with ReadInt converting the numbers. Unknown members are ignored.
 */
#include "Main/Config/ADSInfo.h"

#include <nlohmann/json.hpp>

#include "Main/Config/ConfigCells.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/JsonDepth.h"

namespace game {
namespace {

int32_t ReadInt(const nlohmann::json& value, const std::string& name) {
  if (value.is_null()) return 0;
  if (value.is_number_integer()) {
    auto v = value.get<int64_t>();
    if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
  } else if (value.is_number_float()) {
    double v = value.get<double>();
    if (v == static_cast<double>(static_cast<int64_t>(v)) && v >= INT32_MIN && v <= INT32_MAX) {
      return static_cast<int32_t>(v);
    }
  } else if (value.is_string()) {
    return ConfigCells::ParseInt(value.get_ref<const std::string&>());
  }
  throw ConfigParseError("the ad member \"" + name + "\" is not an integer: " + value.dump());
}

}  // namespace

ADSInfo ADSInfo::Parse(std::string_view json) {
  // With exceptions turned off, a syntax error yields a discarded value, which the next check
  // turns into a ConfigParseError quoting at most 80 characters.
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    throw ConfigParseError("an ad placement cell is not a JSON object: " + std::string(json.substr(0, 80)));
  }
  // Members of the wrong type are written out (recursively) into the error.
  if (!engine::JsonDepth::Within(doc)) {
    throw ConfigParseError("an ad placement cell is " + engine::JsonDepth::TooDeepMessage());
  }
  ADSInfo info;
  for (const auto& [key, value] : doc.items()) {
    if (engine::EqualsIgnoreCase(key, "Name")) {
      if (value.is_string()) {
        info.Name = value.get<std::string>();
      } else if (!value.is_null()) {
        // A name of another type is kept as its JSON text, so 12 becomes "12"; null leaves it
        // empty.
        info.Name = value.dump();
      }
    } else if (engine::EqualsIgnoreCase(key, "Reward")) {
      info.Reward = ReadInt(value, key);
    } else if (engine::EqualsIgnoreCase(key, "DailyLimit")) {
      info.DailyLimit = ReadInt(value, key);
    } else if (engine::EqualsIgnoreCase(key, "ActivationLevel")) {
      info.ActivationLevel = ReadInt(value, key);
    } else if (engine::EqualsIgnoreCase(key, "LimitPerLevel")) {
      info.LimitPerLevel = ReadInt(value, key);
    } else if (engine::EqualsIgnoreCase(key, "DayActivation")) {
      info.DayActivation = ReadInt(value, key);
    } else if (engine::EqualsIgnoreCase(key, "TimeCap")) {
      info.TimeCap = ReadInt(value, key);
    }
  }
  return info;
}

}  // namespace game
