#pragma once
// Text splitting and en-US number reading/writing for the configuration
// parsers and the views. Nothing here depends on the process locale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class StringUtil {
 public:
  // Splits at every occurrence of `separator`; empty segments stay in the
  // result. An empty separator gives the whole text as the one segment.
  static std::vector<std::string> Split(std::string_view text, std::string_view separator);

  // Reads a number the en-US way: point as decimal separator, comma thousands
  // separators in the integer part, a leading sign, an exponent, surrounding
  // white space. An absent text (std::nullopt) gives 0; an empty or malformed
  // text throws std::invalid_argument. Values beyond the float range read as
  // infinity, values below it as zero.
  static float ParseFloat(std::optional<std::string_view> text);
  // The same rules at double precision.
  static double ParseDouble(std::optional<std::string_view> text);

  // Shortest text that reads back as the same value, en-US style ("1.5",
  // "-0.25", "3", "1E+20", "NaN", "Infinity").
  static std::string FormatFloat(float value);
  static std::string FormatDouble(double value);
  // Fixed number of decimals, point as separator ("1.50" for 1.5 and 2).
  static std::string FormatFixed(double value, int decimals);

  // Fills the numbered places "{0}", "{1}", ... of a pattern with the values
  // in order; a place without a value stays as it is.
  static std::string Format(std::string_view pattern, const std::vector<std::string>& values);

  // Keeps what follows the last occurrence of `start` (when present), then
  // what precedes the first occurrence of `end` in the rest (when present).
  static std::string SplitStringByStartEnd(std::string_view text, std::string_view start,
                                           std::string_view end);
};

}  // namespace game
