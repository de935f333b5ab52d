#pragma once
// How one cell of a configuration row is read. A row is the list of cell
// texts of one spreadsheet row, counted from the first column of its range;
// the reply drops trailing empty cells, so a row may be shorter than its range.
//
// - Int: a decimal 32-bit integer, optional sign, white space around it.
// - Float: a single-precision number in the en-US format (point decimals,
//   comma digit groups: "1,5" reads as 15).
// - Strict: an enumeration member's name (letter case ignored), a member
//   number, or for flags several names joined by commas.
// - Lenient: only a member name (letter case ignored); anything else logs
//   "Can`t parse <text>" on the Config channel and gives the member numbered 0.
// Every failure raises ConfigParseError; so does a cell past the row's end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Main/Config/ConfigParseError.h"
#include "Main/Core/Entity.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "engine/Core/EnumNames.h"

namespace game {

using ConfigRow = std::vector<std::string>;
using ConfigRows = std::vector<ConfigRow>;
using EntityList = std::vector<std::shared_ptr<Entity>>;

class ConfigCells {
 public:
  // The text of cell `index`; past the end of the row is a parse error.
  static const std::string& Cell(const ConfigRow& row, size_t index);
  // The text of cell `index`, or an empty text past the end of the row.
  static std::string_view CellOrEmpty(const ConfigRow& row, size_t index);

  static int32_t ParseInt(std::string_view text);
  static float ParseFloat(std::string_view text);
  // "True" / "False", letter case ignored.
  static bool ParseFlag(std::string_view text);

  static int32_t Int(const ConfigRow& row, size_t index) { return ParseInt(Cell(row, index)); }
  static float Float(const ConfigRow& row, size_t index) { return ParseFloat(Cell(row, index)); }
  static bool Flag(const ConfigRow& row, size_t index) { return ParseFlag(Cell(row, index)); }

  template <engine::NamedEnum E>
  static E ParseStrict(std::string_view text) {
    auto value = engine::EnumParse<E>(text, true);
    if (!value) ThrowNotMember(text, engine::EnumOf<E>());
    return *value;
  }
  template <engine::NamedEnum E>
  static E Strict(const ConfigRow& row, size_t index) {
    return ParseStrict<E>(Cell(row, index));
  }

  template <engine::NamedEnum E>
  static E ParseLenient(std::string_view text) {
    auto value = engine::EnumParseName<E>(text, true);
    if (value) return *value;
    WarnCantParse(text);
    return static_cast<E>(0);
  }

  // The entity pair at cells `index` (strict EntityType) and `index` + 1 (count).
  static std::shared_ptr<Entity> EntityPair(const ConfigRow& row, size_t index);
  static std::shared_ptr<Entity> ParseEntity(std::string_view type, std::string_view count);
  // Appends the pair at `index` when the row reaches its count cell; a row
  // that ends on the type cell adds nothing.
  static void TryAddEntity(EntityList& list, const ConfigRow& row, size_t index);

  static void WarnCantParse(std::string_view text);

 private:
  [[noreturn]] static void ThrowNotMember(std::string_view text, const engine::EnumInfo& info);
};

}  // namespace game
