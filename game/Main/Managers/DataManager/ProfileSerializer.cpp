/*
 * Writes the profile JSON by hand into one static buffer, field by field in a fixed order;
 * clearing the buffer on each call is what ends the life of the previous result.
 */
#include "Main/Managers/DataManager/ProfileSerializer.h"

#include "Main/Managers/Data/JsonText.h"

namespace game {

namespace {

constexpr int kVersion = 6;

}  // namespace

const std::string& ProfileSerializer::Serialize(const DataUser& user) {
  static std::string builder;
  builder.clear();
  builder += "{\"AuthKey\":";
  if (user.AuthKey && !user.AuthKey->empty()) {
    JsonText::AppendQuoted(builder, *user.AuthKey);
  } else {
    builder += "null";
  }
  builder += ",\"Id\":";
  // Unlike AuthKey, an Id that is present but empty is written as "" and not as null.
  if (user.Id) {
    JsonText::AppendQuoted(builder, *user.Id);
  } else {
    builder += "null";
  }
  builder += ",\"Datas\":[";
  const size_t count = user.Datas.size();
  for (size_t i = 0; i < count; ++i) {
    if (i != 0) builder += ',';
    const auto& slot = user.Datas[i];
    // With three slots, index 2 gives i + 1 == 3 and is written as null even when filled.
    if (slot && i + 1 != count) {
      JsonText::AppendQuoted(builder, *slot);
    } else {
      builder += "null";
    }
  }
  builder += "],\"Version\":";
  builder += std::to_string(kVersion);
  builder += ",\"LastUpdatedTime\":\"";
  JsonText::AppendDateTime(builder, user.LastUpdatedTime);
  builder += "\"}";
  return builder;
}

}  // namespace game
