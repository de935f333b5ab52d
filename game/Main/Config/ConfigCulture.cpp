/*
 * Converts numbers and dates between text and values with hand-written ASCII rules, so the process
 * locale has no effect. Floating-point input is trimmed, checked and normalized by a small grammar
 * before from_chars converts it; output takes its digits from to_chars and is laid out here. Dates
 * are read piece by piece from a view that shrinks as each part is consumed. The parsers return an
 * empty optional on bad text and leave it to the caller to raise an error.
 */
#include "Main/Config/ConfigCulture.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace game {
namespace {

bool IsSpace(char c) {
  // The fixed list keeps the bytes of multi-byte UTF-8 characters from being taken for white
  // space.
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Adding 32 turns an ASCII capital into its small letter; other bytes must match exactly.
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

// Checks the number's grammar and copies it without digit-group commas into
// `out`; false when the text is no number.
bool Normalize(std::string_view text, bool allowGroups, std::string& out) {
  out.clear();
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    // A plus sign is dropped because from_chars does not accept one.
    if (text[i] == '-') out.push_back('-');
    ++i;
  }
  // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "-" fail.
  size_t digits = 0;
  // Commas are skipped once a digit has been seen, and group lengths are not checked: "1,234.5"
  // becomes "1234.5", while ",5" stops at the comma and fails.
  while (i < text.size()) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      out.push_back(c);
      ++digits;
    } else if (c == ',' && allowGroups && digits > 0) {
      // a digit-group separator: skipped
    } else {
      break;
    }
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    out.push_back('.');
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      out.push_back(text[i]);
      ++digits;
      ++i;
    }
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    out.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out.push_back(text[i++]);
    size_t expDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      out.push_back(text[i++]);
      ++expDigits;
    }
    // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
    if (expDigits == 0) return false;
  }
  // Leftover characters make the whole text invalid: "12px" stops at the p and fails.
  return i == text.size();
}

// Shared by the float and double readers; T decides the range and the rounding.
template <class T>
std::optional<T> ParseNumber(std::string_view text, bool allowGroups) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  std::string_view body = text;
  bool negative = false;
  if (body.front() == '-' || body.front() == '+') {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // The special words are tested before Normalize, which would refuse them for having no digits.
  if (EqualsIgnoreCaseAscii(body, "Infinity") || body == "\xE2\x88\x9E") {
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  }
  // The size comparison accepts NaN only without a sign; "-NaN" goes on to Normalize and fails.
  if (EqualsIgnoreCaseAscii(body, "NaN") && body.size() == text.size())
    return std::numeric_limits<T>::quiet_NaN();
  // Each thread keeps its own buffer, which saves an allocation on most calls and needs no lock.
  thread_local std::string buffer;
  if (!Normalize(text, allowGroups, buffer)) return std::nullopt;
  T value{};
  auto [ptr, ec] = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // from_chars leaves value untouched when the result is out of range, so the result is chosen
  // here.
  if (ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero.
    bool tiny = buffer.find("e-") != std::string::npos;
    if (tiny) return negative ? -T(0) : T(0);
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  }
  if (ec != std::errc() || ptr != buffer.data() + buffer.size()) return std::nullopt;
  return value;
}

// Takes the shortest digits that read back as the same value and places the point by hand. For
// 1234.5 the scientific text is "1.2345e+03": digits "12345", exponent 3, four integer digits,
// result "1234.5".
template <class T>
std::string FormatNumber(T value) {
  // NaN and the infinities must leave here, as their text has no exponent to split off below.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  std::array<char, 64> buf{};
  // The shortest scientific form of a double takes at most 24 characters, so 64 are enough.
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
  std::string sci(buf.data(), res.ptr);
  // sci = [-]d[.ddd]e[+-]xx
  bool negative = sci.front() == '-';
  if (negative) sci.erase(0, 1);
  size_t e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  int exponent = std::stoi(sci.substr(e + 1));
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits.push_back(c);
  std::string out = negative ? "-" : "";
  // Exponents from -5 to 14 are written plainly: 1e14 gets all its zeros, 1e15 becomes "1E+15".
  if (exponent >= 15 || exponent < -5) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char expText[16];
    std::snprintf(expText, sizeof(expText), "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += expText;
  } else if (exponent < 0) {
    // For 0.025 the digits are "25" and the exponent is -2, so one zero goes between the point and
    // the digits.
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    size_t intLen = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intLen) {
      // Pads whole numbers: 1500 has digits "15" and four integer places, so two zeros follow.
      out += digits + std::string(intLen - digits.size(), '0');
    } else {
      out += digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
  }
  return out;
}

// Takes at most maxDigits digits off the front and leaves the rest for the next step. Digits stay
// consumed on failure, so callers give up instead of retrying on the same view. The callers ask
// for four digits at most, which keeps value far from overflow.
bool ReadUInt(std::string_view& text, int minDigits, int maxDigits, int& value) {
  int count = 0;
  value = 0;
  while (!text.empty() && text.front() >= '0' && text.front() <= '9' && count < maxDigits) {
    value = value * 10 + (text.front() - '0');
    text.remove_prefix(1);
    ++count;
  }
  return count >= minDigits;
}

bool Consume(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// "H:mm[:ss]" optionally followed by " AM" / " PM".
bool ReadTime(std::string_view text, int& hour, int& minute, int& second) {
  second = 0;
  if (!ReadUInt(text, 1, 2, hour) || !Consume(text, ':') || !ReadUInt(text, 2, 2, minute)) return false;
  // Seconds may be absent, but a second colon must be followed by two digits: "9:05:" fails.
  if (Consume(text, ':') && !ReadUInt(text, 2, 2, second)) return false;
  text = Trim(text);
  if (!text.empty()) {
    bool pm = EqualsIgnoreCaseAscii(text, "PM");
    if (!pm && !EqualsIgnoreCaseAscii(text, "AM")) return false;
    if (hour < 1 || hour > 12) return false;
    // The remainder maps 12 to 0 before the half day is added: 12 AM gives 0, 12 PM gives 12 and 3
    // PM gives 15.
    hour = hour % 12 + (pm ? 12 : 0);
  }
  return hour < 24 && minute < 60 && second < 60;
}

}  // namespace

std::optional<float> ConfigCulture::TryParseFloat(std::string_view text) const {
  return ParseNumber<float>(text, true);
}

std::optional<double> ConfigCulture::TryParseDouble(std::string_view text) const {
  return ParseNumber<double>(text, true);
}

// Without groups a comma ends the digits, so "1,5" is refused here.
std::optional<double> ConfigCulture::TryParseInvariant(std::string_view text) const {
  return ParseNumber<double>(text, false);
}

// Works on digits alone: "1,000" and "5.0" are refused, unlike in the floating-point readers.
std::optional<int32_t> ConfigCulture::TryParseInt(std::string_view text) const {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Stops long digit strings before the 64-bit sum can overflow. The bound lies above both
    // 32-bit limits, so it turns away no valid value.
    if (value > int64_t{1} << 32) return std::nullopt;
  }
  if (negative) value = -value;
  // Checked after the sign is applied, so -2147483648 passes while 2147483648 does not.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

std::string ConfigCulture::Format(float value) const {
  return FormatNumber(value);
}
std::string ConfigCulture::Format(double value) const {
  return FormatNumber(value);
}

std::optional<engine::DateTime> ConfigCulture::TryParseDate(std::string_view text) const {
  text = Trim(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::string_view rest = text;
  // A dash at index 4 selects the sortable form; the length test comes first so that the index
  // exists.
  if (text.size() >= 10 && text[4] == '-') {
    if (!ReadUInt(rest, 4, 4, year) || !Consume(rest, '-') || !ReadUInt(rest, 1, 2, month) ||
        !Consume(rest, '-') || !ReadUInt(rest, 1, 2, day)) {
      return std::nullopt;
    }
    if (!rest.empty() && (rest.front() == 'T' || rest.front() == ' ')) {
      rest.remove_prefix(1);
      if (!ReadTime(rest, hour, minute, second)) return std::nullopt;
      // ReadTime gets its own copy of the view and checks it to the end, so the remainder is
      // cleared here.
      rest = {};
    }
  } else {
    if (!ReadUInt(rest, 1, 2, month) || !Consume(rest, '/') || !ReadUInt(rest, 1, 2, day) ||
        !Consume(rest, '/') || !ReadUInt(rest, 4, 4, year)) {
      return std::nullopt;
    }
    if (!rest.empty()) {
      if (!IsSpace(rest.front())) return std::nullopt;
      if (!ReadTime(Trim(rest), hour, minute, second)) return std::nullopt;
      rest = {};
    }
  }
  // Catches text directly after a sortable date, such as "2024-05-07x".
  if (!rest.empty()) return std::nullopt;
  // The month is checked before DaysInMonth is called with it; February 30 is refused here.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month)) {
    return std::nullopt;
  }
  return engine::DateTime(year, month, day, hour, minute, second);
}

// Writes no leading zeros and drops the time: March 5, 2024 at 15:00 gives "3/5/2024", which reads
// back as midnight.
std::string ConfigCulture::FormatDate(const engine::DateTime& date) const {
  return std::to_string(date.Month()) + "/" + std::to_string(date.Day()) + "/" + std::to_string(date.Year());
}

}  // namespace game
