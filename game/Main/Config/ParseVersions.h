#pragma once
// Reads the version-check cell "Versions!A1" out of a single-range reply of
// the spreadsheet service:
//
//   {"range": "Versions!A1", "majorDimension": "ROWS",
//    "values": [["{\"ForceVersion\":\"1.0.3\",\"NotForceVersion\":\"1.0.9\",\"UpdateAppLink\":\"...\"}"]]}
//
// The cell's text is a JSON object with the three text members
// GameConfig::kForceVersion, kNotForceVersion and kUpdateAppLink. A reply
// that is not of that shape, no row or cell, a cell that is no such object
// or a missing member raises ConfigParseError with the reason.
#include <string_view>

#include "Main/Config/VersionsInfo.h"

namespace game {

VersionsInfo ParseVersions(std::string_view json);

}  // namespace game
