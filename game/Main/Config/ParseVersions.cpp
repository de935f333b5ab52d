/*
 * Unpacks JSON held inside JSON: the outer reply is parsed first, then the text of its first cell
 * is parsed again as an object of its own. Each level's shape is checked before it is used, and
 * each failed check throws a ConfigParseError that names the level. Rows and cells after the first
 * are ignored.
 */
#include "Main/Config/ParseVersions.h"

#include <nlohmann/json.hpp>

#include <string>

#include "Main/Config/ConfigParseError.h"
#include "Main/Config/GameConfig.h"

namespace game {

namespace {

// Checks presence and type apart so that the error tells which one failed. An empty text is
// accepted.
std::string Member(const nlohmann::json& cell, std::string_view name) {
  auto it = cell.find(name);
  if (it == cell.end())
    throw ConfigParseError("Versions: the member \"" + std::string(name) + "\" is missing");
  if (!it->is_string())
    throw ConfigParseError("Versions: the member \"" + std::string(name) + "\" is not a text");
  return it->get<std::string>();
}

}  // namespace

VersionsInfo ParseVersions(std::string_view json) {
  // With exceptions switched off, malformed JSON comes back as a discarded value, which the next
  // check turns into a ConfigParseError.
  nlohmann::json reply = nlohmann::json::parse(json, nullptr, false);
  if (reply.is_discarded() || !reply.is_object())
    throw ConfigParseError("Versions: the reply is not a JSON object");
  auto values = reply.find("values");
  if (values == reply.end() || !values->is_array() || values->empty())
    throw ConfigParseError("Versions: the reply has no rows");
  // This refers into the reply, which must stay alive while the row and its cell are read.
  const nlohmann::json& row = (*values)[0];
  if (!row.is_array() || row.empty()) throw ConfigParseError("Versions: the first row has no cell");
  const nlohmann::json& cellText = row[0];
  if (!cellText.is_string()) throw ConfigParseError("Versions: the cell is not a text");
  nlohmann::json cell = nlohmann::json::parse(cellText.get<std::string>(), nullptr, false);
  if (cell.is_discarded() || !cell.is_object())
    throw ConfigParseError("Versions: the cell is not a JSON object");
  VersionsInfo info;
  info.ForceVersion = Member(cell, GameConfig::kForceVersion);
  info.NotForceVersion = Member(cell, GameConfig::kNotForceVersion);
  info.UpdateAppLink = Member(cell, GameConfig::kUpdateAppLink);
  return info;
}

}  // namespace game
