#pragma once
// The text forms of the slot JSON:
// - strings escaped as JSON requires: quotation mark and backslash after a
//   backslash; \b \f \n \r \t; other control characters, U+0085, U+2028 and
//   U+2029 as \u00xx-style escapes (lower-case hex); everything else, letters
//   of any script and emoji included, as UTF-8;
// - dates "yyyy-MM-ddTHH:mm:ss[.FFFFFFF]" followed by the kind: the device's
//   UTC offset ("+03:00") for a local time, "Z" for UTC, nothing when
//   unspecified;
// - durations "[-][d.]hh:mm:ss[.fffffff]": two digits each, the days and a
//   dot only for whole days, a dot and seven fraction digits only when the
//   seconds are not whole;
// - floating-point numbers in their shortest round-trip form, always with a
//   point or an exponent ("1.0", "0.1", "1E+15"); NaN and infinities as the
//   strings "NaN", "Infinity", "-Infinity".
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/DateTime.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class JsonText {
 public:
  // Appends `text` as a quoted JSON string.
  static void AppendQuoted(std::string& out, std::string_view text);
  static void AppendDateTime(std::string& out, engine::DateTime value);
  static void AppendTimeSpan(std::string& out, engine::TimeSpan value);
  // Writes a JSON number, or a quoted string for NaN and infinities.
  static void AppendDouble(std::string& out, double value);
  static void AppendFloat(std::string& out, float value);

  static std::string DateTimeText(engine::DateTime value);
  static std::string TimeSpanText(engine::TimeSpan value);

  // "yyyy-MM-dd[THH:mm[:ss[.f{1,7}]]][Z|+HH:mm|-HH:mm]": Z gives a UTC value,
  // an offset a local value (converted to the device's zone), neither an
  // unspecified one.
  static std::optional<engine::DateTime> ParseDateTime(std::string_view text);
  // "[-]d", "[-][d.]h:m[:s[.f{1,7}]]" (hours 0-23, minutes and seconds 0-59),
  // blanks around allowed.
  static std::optional<engine::TimeSpan> ParseTimeSpan(std::string_view text);
};

}  // namespace game
