#pragma once
// One range of a configuration reply: its rows of cell texts. "values" is
// absent for a range the spreadsheet service found empty.
#include <optional>
#include <string>

#include "Main/Config/ConfigCells.h"

namespace game {

struct ExcelRangeRequestData {
  std::string range;           // not used by the parse
  std::string majorDimension;  // not used: rows are rows
  std::optional<ConfigRows> values;
};

}  // namespace game
