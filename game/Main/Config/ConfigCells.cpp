/*
 * Reads single cells of a row and reports every bad one by throwing ConfigParseError with the
 * offending text or index. Row-based readers fetch the text through Cell, which checks the bound,
 * and pass it to a text parser. Numbers go through the culture object of GameConfig, enumerations
 * through their name tables.
 */
#include "Main/Config/ConfigCells.h"

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"

namespace game {
namespace {

std::string Quote(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

const std::string& ConfigCells::Cell(const ConfigRow& row, size_t index) {
  if (index >= row.size()) {
    throw ConfigParseError("cell " + std::to_string(index) + " is missing (the row has " +
                           std::to_string(row.size()) + " cells)");
  }
  // The reference points into the row, so the row must outlive it.
  return row[index];
}

std::string_view ConfigCells::CellOrEmpty(const ConfigRow& row, size_t index) {
  // The view borrows the row's text too; callers cannot tell an empty cell from a missing one
  // here.
  return index < row.size() ? std::string_view(row[index]) : std::string_view();
}

int32_t ConfigCells::ParseInt(std::string_view text) {
  auto value = GameConfig::Culture().TryParseInt(text);
  if (!value) throw ConfigParseError(Quote(text) + " is not an integer");
  return *value;
}

float ConfigCells::ParseFloat(std::string_view text) {
  auto value = GameConfig::Culture().TryParseFloat(text);
  if (!value) throw ConfigParseError(Quote(text) + " is not a number");
  return *value;
}

bool ConfigCells::ParseFlag(std::string_view text) {
  if (engine::EqualsIgnoreCase(text, "True")) return true;
  if (engine::EqualsIgnoreCase(text, "False")) return false;
  throw ConfigParseError(Quote(text) + " is neither True nor False");
}

std::shared_ptr<Entity> ConfigCells::ParseEntity(std::string_view type, std::string_view count) {
  return std::make_shared<Entity>(ParseStrict<EntityType>(type), ParseInt(count));
}

std::shared_ptr<Entity> ConfigCells::EntityPair(const ConfigRow& row, size_t index) {
  return ParseEntity(Cell(row, index), Cell(row, index + 1));
}

void ConfigCells::TryAddEntity(EntityList& list, const ConfigRow& row, size_t index) {
  // With index 7, a row of 8 cells adds nothing and a row of 9 adds the pair. A count cell that is
  // present but empty still throws.
  if (row.size() > index + 1) list.push_back(EntityPair(row, index));
}

void ConfigCells::WarnCantParse(std::string_view text) {
  Log::Warning(Channel::Config, "Can`t parse " + std::string(text));
}

void ConfigCells::ThrowNotMember(std::string_view text, const engine::EnumInfo& info) {
  throw ConfigParseError(Quote(text) + " is not a member of " + info.SimpleName());
}

}  // namespace game
