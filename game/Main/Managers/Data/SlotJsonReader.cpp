#include "Main/Managers/Data/SlotJsonReader.h"

#include <cmath>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"

namespace game {

namespace {

std::string Describe(const nlohmann::json& json) {
  std::string text = json.dump();
  if (text.size() > 40) text = text.substr(0, 40) + "...";
  return text;
}

thread_local const std::string* tSource = nullptr;

}  // namespace

SlotJsonReader::Source::Source(std::string name) : _name(std::move(name)), _outer(tSource) {
  tSource = &_name;
}

SlotJsonReader::Source::~Source() {
  tSource = _outer;
}

bool SlotJsonReader::IsMemberValue(const engine::EnumInfo& info, int64_t value) {
  if (!info.IsFlags()) return info.IsDefined(value);
  int64_t bits = 0;
  for (int64_t member : info.DistinctValues()) bits |= member;
  return (value & ~bits) == 0;
}

void SlotJsonReader::ReportUnknownMember(const std::string& path, int64_t value, const engine::EnumInfo& info) {
  const std::string source = tSource != nullptr ? "The " + *tSource : std::string("A saved record");
  Log::Error(Channel::Core, source + " field " + path + " held " + std::to_string(value) + ", no value of " +
                                info.SimpleName() + "; the field keeps its default");
}

void SlotJsonReader::Fail(const std::string& path, const std::string& expected, const Json& found) {
  throw SlotJsonError("Error reading " + path + ": expected " + expected + ", found " + Describe(found));
}

const nlohmann::json* SlotJsonReader::Member(const char* name) const {
  auto it = _object.find(name);
  if (it != _object.end()) return &*it;
  for (auto item = _object.begin(); item != _object.end(); ++item) {
    if (engine::EqualsIgnoreCase(item.key(), name)) return &*item;
  }
  return nullptr;
}

int64_t SlotJsonReader::ReadInteger64(const Json& json, const std::string& path, int64_t min, int64_t max) {
  const std::string expected = "an integer from " + std::to_string(min) + " to " + std::to_string(max);
  if (json.is_number_integer() && !json.is_number_unsigned()) {
    const int64_t value = json.get<int64_t>();
    if (value < min || value > max) Fail(path, expected, json);
    return value;
  }
  if (json.is_number_unsigned()) {
    const uint64_t value = json.get<uint64_t>();
    if (value > static_cast<uint64_t>(max)) Fail(path, expected, json);
    return static_cast<int64_t>(value);
  }
  if (json.is_number_float()) {
    // 3.0 reads as 3; a fraction is no integer.
    const double value = json.get<double>();
    if (!std::isfinite(value) || std::trunc(value) != value || value < static_cast<double>(min) ||
        value > static_cast<double>(max)) {
      Fail(path, expected, json);
    }
    return static_cast<int64_t>(value);
  }
  Fail(path, expected, json);
}

uint64_t SlotJsonReader::ReadUnsigned64(const Json& json, const std::string& path) {
  if (json.is_number_unsigned()) return json.get<uint64_t>();
  return static_cast<uint64_t>(ReadInteger64(json, path, 0, std::numeric_limits<int64_t>::max()));
}

double SlotJsonReader::ReadDouble(const Json& json, const std::string& path) {
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  }
  Fail(path, "a number", json);
}

std::string SlotJsonReader::ReadString(const Json& json, const std::string& path) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_null()) return std::string();
  // Plain values read as their text, as the original reader does.
  if (json.is_number() || json.is_boolean()) return json.dump();
  Fail(path, "a text", json);
}

}  // namespace game
