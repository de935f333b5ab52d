#pragma once
// The "en-US" culture of the configuration: every decimal number and date of
// the configuration is read (and numbers are written) this way, whatever the
// device language. Decimal point, comma digit groups, a leading sign, an
// exponent, white space around the number.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/DateTime.h"

namespace game {

class ConfigCulture {
 public:
  // "en-US".
  std::string_view Name() const { return "en-US"; }

  // Empty when the text is no number. Values beyond the float range read as
  // infinity, like the original runtime.
  std::optional<float> TryParseFloat(std::string_view text) const;
  std::optional<double> TryParseDouble(std::string_view text) const;
  // The invariant style: like TryParseDouble without digit-group commas.
  std::optional<double> TryParseInvariant(std::string_view text) const;
  // A decimal 32-bit integer with an optional sign and white space around it.
  std::optional<int32_t> TryParseInt(std::string_view text) const;

  // Shortest text that reads back as the same value: "2.5", "15", "-0.25",
  // "1E+20", "NaN", "Infinity".
  std::string Format(float value) const;
  std::string Format(double value) const;
  std::string Format(int32_t value) const { return std::to_string(value); }

  // en-US dates: "M/d/yyyy", optionally followed by a time "H:mm[:ss]" or
  // "h:mm[:ss] AM|PM"; the sortable "yyyy-MM-dd[THH:mm[:ss]]" is accepted too.
  std::optional<engine::DateTime> TryParseDate(std::string_view text) const;
  // "M/d/yyyy".
  std::string FormatDate(const engine::DateTime& date) const;
};

}  // namespace game
