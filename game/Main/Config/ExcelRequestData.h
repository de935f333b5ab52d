#pragma once
// A configuration reply: {"spreadsheetId", "valueRanges": [{"range",
// "majorDimension", "values": [[cell texts]]}]}. Cells should be texts; a
// number or flag is taken as its text. Unknown members are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "Main/Config/ExcelRangeRequestData.h"

namespace game {

struct ExcelRequestData {
  std::string spreadsheetId;
  std::vector<ExcelRangeRequestData> valueRanges;

  // Reads the reply straight into rows (no intermediate JSON tree). Malformed
  // JSON or a reply of another shape raises ConfigParseError.
  static ExcelRequestData Parse(std::string_view json);
  // The reply text of this data, cells as JSON texts, "values" left out of
  // ranges without them.
  std::string ToJson() const;
};

}  // namespace game
