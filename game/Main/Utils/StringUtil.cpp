/*
 * Splits, cuts and fills text, and converts numbers to and from en-US text. Reading goes through
 * ParseNumber: Scan checks the text and builds a cleaned copy for std::from_chars, and
 * ParseSpecial gets its turn when Scan refuses. Writing the shortest form goes through
 * FormatShortest, which takes the digits from std::to_chars and lays them out anew. The float and
 * double versions share this code and differ in the type and, when writing, the digit limit.
 */
#include "Main/Utils/StringUtil.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace game {

namespace {

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Only the letters A to Z are folded; other bytes, including those of multi-byte characters, must
// match exactly.
bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The parts of an en-US number, normalised for std::from_chars.
struct ScannedNumber {
  std::string normalized;  // "-123.45e-6": no '+', no separators
  bool negative = false;
  // Decimal exponent of the first significant digit (1 for "1".."9",
  // 0 for "0.1"); only meaningful when `hasNonZero`.
  long long magnitude = 0;
  bool hasNonZero = false;
};

std::invalid_argument Malformed(std::string_view text) {
  return std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) + "\"");
}

// The special values of the en-US culture, matched ignoring case.
std::optional<double> ParseSpecial(std::string_view t) {
  bool negative = false;
  std::string_view body = t;
  if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  // A sign before NaN is accepted but has no effect.
  if (EqualsAsciiIgnoreCase(body, "NaN")) return std::numeric_limits<double>::quiet_NaN();
  if (EqualsAsciiIgnoreCase(body, "Infinity") || body == "\xE2\x88\x9E") {
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return std::nullopt;
}

// Returns false when the text is not a plain number.
bool Scan(std::string_view text, ScannedNumber& out) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsWhite(text[i])) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    out.negative = text[i] == '-';
    ++i;
  }
  // Only the minus is carried over, because std::from_chars accepts no leading plus.
  if (out.negative) out.normalized.push_back('-');
  bool anyDigit = false;
  bool decimal = false;
  long long intDigits = 0;         // significant integer digits (after leading zeros)
  long long leadingFracZeros = 0;  // zeros after the point before the first significant digit
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      anyDigit = true;
      out.normalized.push_back(c);
      if (!decimal) {
        // Leading zeros stay in the text but do not count toward the magnitude: "0012" gives
        // intDigits 2.
        if (out.hasNonZero || c != '0') {
          out.hasNonZero = true;
          ++intDigits;
        }
      } else if (!out.hasNonZero) {
        if (c == '0') {
          ++leadingFracZeros;
        } else {
          out.hasNonZero = true;
        }
      }
    } else if (c == '.' && !decimal) {
      decimal = true;
      out.normalized.push_back('.');
    } else if (c == ',' && anyDigit && !decimal) {
      // thousands separator: dropped
    } else {
      // The first character that fits no case ends the mantissa. What follows must be an exponent
      // or white space, or the final position check refuses the text.
      break;
    }
  }
  // An empty text, a lone sign and a lone point all end here.
  if (!anyDigit) return false;
  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      expNegative = text[j] == '-';
      ++j;
    }
    // Without a digit after the 'e', i stays on the 'e', so "1e" and "1e+" are refused below.
    if (j < n && IsDigit(text[j])) {
      out.normalized.push_back('e');
      if (expNegative) out.normalized.push_back('-');
      for (; j < n && IsDigit(text[j]); ++j) {
        out.normalized.push_back(text[j]);
        // The cap keeps a long run of exponent digits from overflowing the counter. The normalised
        // text still gets every digit.
        if (exponent < 100000000) exponent = exponent * 10 + (text[j] - '0');
      }
      if (expNegative) exponent = -exponent;
      i = j;
    }
  }
  while (i < n && IsWhite(text[i])) ++i;
  if (i != n) return false;
  // "123.4" gives 3, "0.001" gives -2 and "0.001e5" gives 3.
  out.magnitude = (intDigits > 0 ? intDigits : -leadingFracZeros) + exponent;
  return true;
}

// Scan sees the original text and skips outer white space itself; the trimmed copy is needed just
// for the special names. The error message quotes the text untrimmed.
template <class T>
T ParseNumber(std::optional<std::string_view> text) {
  if (!text) return T(0);
  ScannedNumber scanned;
  if (!Scan(*text, scanned)) {
    std::string_view t = *text;
    while (!t.empty() && IsWhite(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsWhite(t.back())) t.remove_suffix(1);
    if (auto special = ParseSpecial(t)) return static_cast<T>(*special);
    throw Malformed(*text);
  }
  T value = 0;
  const char* first = scanned.normalized.data();
  const char* last = first + scanned.normalized.size();
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // std::from_chars reports too large and too small alike and leaves value unset, so the magnitude
  // decides: "1e999" has 1000 and becomes infinity, "1e-999" has -998 and becomes 0. The sign is
  // applied to either result.
  if (ec == std::errc::result_out_of_range) {
    const bool overflow = scanned.hasNonZero && scanned.magnitude > 0;
    value = overflow ? std::numeric_limits<T>::infinity() : T(0);
    if (scanned.negative) value = -value;
    return value;
  }
  if (ec != std::errc() || ptr != last) throw Malformed(*text);
  return value;
}

// .NET-style shortest text: fixed notation unless the decimal exponent is
// beyond `maxDigits` or below -4, then "d.dddE+XX".
template <class T>
std::string FormatShortest(T value, int maxDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";  // also for -0
  char buf[64];
  // With no precision given, std::to_chars writes the fewest digits that read back as the same
  // value: 1234.5 becomes "1.2345e+03", hence digits "12345", exp10 3 and digPos 4.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  std::string out;
  if (s.front() == '-') {
    out.push_back('-');
    s.remove_prefix(1);
  }
  const size_t ePos = s.find('e');
  std::string digits;
  for (char c : s.substr(0, ePos)) {
    if (c != '.') digits.push_back(c);
  }
  int exp10 = 0;
  // The plus sign is stepped over because std::from_chars refuses it; a minus is read as part of
  // the number.
  std::from_chars(s.data() + ePos + 1 + (s[ePos + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
  const int digPos = exp10 + 1;  // digits before the point
  // A digPos of -3 is still fixed notation: 0.0001 stays "0.0001", while 0.00001 becomes "1E-05".
  if (digPos > maxDigits || digPos < -3) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1, std::string::npos);
    }
    out.push_back('E');
    out.push_back(exp10 < 0 ? '-' : '+');
    const int absExp = exp10 < 0 ? -exp10 : exp10;
    if (absExp < 10) out.push_back('0');
    out += std::to_string(absExp);
    return out;
  }
  if (digPos <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-digPos), '0');
    out += digits;
  } else if (static_cast<size_t>(digPos) >= digits.size()) {
    // The digits end before the point is reached, so zeros fill the gap: 1500 has digits "15" and
    // digPos 4, which adds two.
    out += digits;
    out.append(static_cast<size_t>(digPos) - digits.size(), '0');
  } else {
    // The point falls inside the digits: "12345" with digPos 4 gives "1234.5".
    out.append(digits, 0, static_cast<size_t>(digPos));
    out.push_back('.');
    out.append(digits, static_cast<size_t>(digPos), std::string::npos);
  }
  return out;
}

}  // namespace

std::vector<std::string> StringUtil::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  // An empty separator would match at from without moving it on, and the loop below would not end.
  if (separator.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    if (at == std::string_view::npos) {
      // The remainder is added even when empty: "a,,b," split at "," gives "a", "", "b" and "".
      parts.emplace_back(text.substr(from));
      return parts;
    }
    parts.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
}

float StringUtil::ParseFloat(std::optional<std::string_view> text) {
  return ParseNumber<float>(text);
}

double StringUtil::ParseDouble(std::optional<std::string_view> text) {
  return ParseNumber<double>(text);
}

std::string StringUtil::FormatFloat(float value) {
  return FormatShortest(value, 7);
}

std::string StringUtil::FormatDouble(double value) {
  return FormatShortest(value, 15);
}

std::string StringUtil::FormatFixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (decimals < 0) decimals = 0;
  // This limit keeps the text within the buffer: the largest double has 309 integer digits, so
  // sign, point and 99 decimals make 410 characters.
  if (decimals > 99) decimals = 99;
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  return std::string(buf, res.ptr);
}

std::string StringUtil::SplitStringByStartEnd(std::string_view text, std::string_view start,
                                              std::string_view end) {
  std::string_view rest = text;
  const size_t s = rest.rfind(start);
  if (s != std::string_view::npos) rest = rest.substr(s + start.size());
  // The search runs on what is left after the start mark, so earlier end marks do not matter:
  // "a[b[c]d]" with "[" and "]" gives "c".
  const size_t e = rest.find(end);
  if (e != std::string_view::npos) rest = rest.substr(0, e);
  return std::string(rest);
}

std::string StringUtil::Format(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  text.reserve(pattern.size());
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      const size_t close = pattern.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1) {
        size_t index = 0;
        bool digits = true;
        for (size_t k = i + 1; k < close; ++k) {
          if (pattern[k] < '0' || pattern[k] > '9') {
            digits = false;
            break;
          }
          index = index * 10 + static_cast<size_t>(pattern[k] - '0');
        }
        if (digits && index < values.size()) {
          // Reading goes on after the closing brace in the pattern, so braces inside an inserted
          // value are not treated as places. A place may occur more than once.
          text += values[index];
          i = close + 1;
          continue;
        }
      }
    }
    // A brace that opens no valid place is copied as one character, and the scan moves on by one,
    // so the inner place of "{a{0}" is still filled.
    text += pattern[i++];
  }
  return text;
}

}  // namespace game
