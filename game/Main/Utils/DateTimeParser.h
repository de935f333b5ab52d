#pragma once
// Reads a date-time the en-US way, whatever the process locale:
//   "Tue, 15 Nov 1994 08:12:31 GMT"    (HTTP date; the weekday may be left out)
//   "1994-11-15", "1994-11-15T08:12:31[.fffffff][Z|+02:00]"
//   "11/15/1994", "11/15/1994 8:12:31 PM", "11/15/1994 20:12"
// A time marked as UTC (GMT, UTC, Z) or with an offset is converted to the
// device's local time (kind Local); others are kind Unspecified.
#include <optional>
#include <string_view>

#include "engine/Core/DateTime.h"

namespace game {

class DateTimeParser {
 public:
  static std::optional<engine::DateTime> TryParse(std::string_view text);
};

}  // namespace game
