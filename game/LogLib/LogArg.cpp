/*
 * Turns logged values into text and fills them into composite formats such as "{0,5:F1}".
 * FormatList decides whether the first argument is a format or just a value, FormatComposite walks
 * the format, and ToString renders one value for each hole. An empty optional means the format
 * cannot be applied; it travels up from ToString through FormatComposite to FormatList, which then
 * falls back to the raw format text, so a bad format does not throw.
 */
#include "LogLib/LogArg.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {

// The shortest round-trip-free text of the runtime's general format: 15
// significant digits for doubles, 7 for floats, "E+05"-style exponents.
std::string RealText(double value, bool single) {
  // Handled before snprintf, which would spell these values differently.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  // The G form switches to an exponent when the number needs more digits than allowed: a float of
  // 100000000 reads "1E+08".
  std::snprintf(buffer, sizeof(buffer), single ? "%.7G" : "%.15G", value);
  std::string text(buffer);
  if (text == "-0") text = "0";
  return text;
}

// Expects digits alone, without sign or point. A comma goes in wherever the digits left are a
// multiple of three: "1234567" has six left after the 1 and three after the 4, giving "1,234,567".
std::string WithGroups(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Fixed-point text with `decimals` digits, optionally grouped.
std::string Fixed(double value, int decimals, bool grouped) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[512];
  std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
  std::string text(buffer);
  // The sign is taken off so that grouping counts digits only, and it returns just when a nonzero
  // digit remains: -0.001 with two decimals becomes "0.00".
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  if (grouped) {
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    text = WithGroups(whole) + (point == std::string::npos ? "" : text.substr(point));
  }
  // "-0.00" reads "0.00".
  if (negative && text.find_first_not_of("0.,") != std::string::npos) text.insert(0, "-");
  return text;
}

}  // namespace

LogArg::LogArg(const char* text) {
  // A null pointer leaves the fields at their defaults instead of building a string from null,
  // which is undefined.
  if (text != nullptr) {
    _kind = Kind::Text;
    _text = text;
  }
}

LogArg::LogArg(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
LogArg::LogArg(bool value) : _kind(Kind::Boolean), _integer(value ? 1 : 0) {}
LogArg::LogArg(char value) : _kind(Kind::Char), _text(1, value) {}

LogArg::LogArg(engine::EnumValue value) {
  if (!value.IsEmpty()) {
    _kind = Kind::Enum;
    // The name is taken at construction, so rendering needs no further lookup.
    _text = value.Name();
    _integer = value.Value();
  }
}

std::string LogArg::ToString() const {
  switch (_kind) {
    case Kind::Null:
      return {};
    case Kind::Text:
    case Kind::Char:
    case Kind::Enum:
      return _text;
    case Kind::Integer:
      return std::to_string(_integer);
    case Kind::Unsigned:
      return std::to_string(_unsigned);
    case Kind::Real:
      return RealText(_real, _single);
    case Kind::Boolean:
      return _integer ? "True" : "False";
  }
  return {};
}

std::optional<std::string> LogArg::ToString(std::string_view format) const {
  if (format.empty()) return ToString();
  const bool isInteger = _kind == Kind::Integer || _kind == Kind::Unsigned;
  const bool isNumber = isInteger || _kind == Kind::Real;
  // Text, characters, enumerations, booleans and null ignore the format: "{0:D3}" with "abc"
  // prints "abc".
  if (!isNumber) return ToString();
  const char letter = format[0];
  // Stays -1 when no digits follow the letter, which lets F and N tell "F" (two decimals) from
  // "F0" (none).
  int precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (size_t i = 1; i < format.size(); ++i) {
      // Anything but digits after the first character gives the plain text: "0.00" stops at its
      // point.
      if (format[i] < '0' || format[i] > '9' || precision > 99) return ToString();  // a custom format
      precision = precision * 10 + (format[i] - '0');
    }
  }
  const double asReal = _kind == Kind::Integer    ? static_cast<double>(_integer)
                        : _kind == Kind::Unsigned ? static_cast<double>(_unsigned)
                                                  : _real;
  switch (letter) {
    case 'D':
    case 'd': {
      // Whole-number formats reject a real value, which makes the complete composite format fail.
      if (!isInteger) return std::nullopt;
      const bool negative = _kind == Kind::Integer && _integer < 0;
      // The negation is done in unsigned arithmetic because the lowest int64 has no positive
      // counterpart. Zeros then pad the digits alone, so -42 with D5 reads "-00042".
      std::string digits = _kind == Kind::Integer ? std::to_string(negative ? -static_cast<uint64_t>(_integer)
                                                                            : static_cast<uint64_t>(_integer))
                                                  : std::to_string(_unsigned);
      if (precision > 0 && digits.size() < static_cast<size_t>(precision)) {
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      }
      return negative ? "-" + digits : digits;
    }
    case 'X':
    case 'x': {
      if (!isInteger) return std::nullopt;
      // A negative integer shows its 64-bit two's complement pattern: -1 gives sixteen F digits
      // with X.
      const uint64_t bits = _kind == Kind::Integer ? static_cast<uint64_t>(_integer) : _unsigned;
      char buffer[32];
      std::snprintf(buffer, sizeof(buffer), letter == 'X' ? "%llX" : "%llx",
                    static_cast<unsigned long long>(bits));
      std::string digits(buffer);
      if (precision > 0 && digits.size() < static_cast<size_t>(precision)) {
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      }
      return digits;
    }
    case 'F':
    case 'f':
      return Fixed(asReal, precision < 0 ? 2 : precision, false);
    case 'N':
    case 'n':
      // Two decimals unless told otherwise, so 1234.5 reads "1,234.50".
      return Fixed(asReal, precision < 0 ? 2 : precision, true);
    default:
      return ToString();
  }
}

std::optional<std::string> LogArg::FormatComposite(std::string_view format, std::span<const LogArg> args) {
  std::string out;
  size_t pos = 0;
  const size_t n = format.size();
  while (pos < n) {
    const char ch = format[pos++];
    // Outside a hole a closing brace has to be doubled; a single one makes the format invalid.
    if (ch == '}') {
      if (pos < n && format[pos] == '}') {
        out += '}';
        ++pos;
        continue;
      }
      return std::nullopt;
    }
    if (ch != '{') {
      out += ch;
      continue;
    }
    if (pos < n && format[pos] == '{') {
      out += '{';
      ++pos;
      continue;
    }
    // A hole: index[,alignment][:format]}
    if (pos >= n || format[pos] < '0' || format[pos] > '9') return std::nullopt;
    size_t index = 0;
    while (pos < n && format[pos] >= '0' && format[pos] <= '9') {
      index = index * 10 + static_cast<size_t>(format[pos++] - '0');
      // Stops long digit runs before index can overflow.
      if (index >= 1'000'000) return std::nullopt;
    }
    // A hole without a matching argument fails the complete format, so no partly filled text is
    // returned.
    if (index >= args.size()) return std::nullopt;
    while (pos < n && format[pos] == ' ') ++pos;
    // A minimum width, not a limit: longer text is kept whole.
    int width = 0;
    bool leftAlign = false;
    if (pos < n && format[pos] == ',') {
      ++pos;
      while (pos < n && format[pos] == ' ') ++pos;
      if (pos < n && format[pos] == '-') {
        leftAlign = true;
        ++pos;
      }
      if (pos >= n || format[pos] < '0' || format[pos] > '9') return std::nullopt;
      while (pos < n && format[pos] >= '0' && format[pos] <= '9') {
        width = width * 10 + (format[pos++] - '0');
        if (width >= 1'000'000) return std::nullopt;
      }
      while (pos < n && format[pos] == ' ') ++pos;
    }
    std::string itemFormat;
    if (pos < n && format[pos] == ':') {
      ++pos;
      while (true) {
        if (pos >= n) return std::nullopt;
        const char c = format[pos];
        if (c == '}') {
          // A doubled brace counts as a literal even at the end of a hole: "{0:F1}}}" has the item
          // format "F1}", and "{0:F1}}" never closes and is refused.
          if (pos + 1 < n && format[pos + 1] == '}') {
            itemFormat += '}';
            pos += 2;
            continue;
          }
          break;
        }
        if (c == '{') {
          if (pos + 1 < n && format[pos + 1] == '{') {
            itemFormat += '{';
            pos += 2;
            continue;
          }
          return std::nullopt;
        }
        itemFormat += c;
        ++pos;
      }
    }
    if (pos >= n || format[pos] != '}') return std::nullopt;
    ++pos;
    auto text = args[index].ToString(itemFormat);
    if (!text) return std::nullopt;
    // Compared before subtracting, because the sizes are unsigned and would wrap. With 42, "{0,5}"
    // puts three spaces in front and "{0,-5}" puts them behind.
    const size_t pad =
        static_cast<size_t>(width) > text->size() ? static_cast<size_t>(width) - text->size() : 0;
    if (!leftAlign) out.append(pad, ' ');
    out += *text;
    if (leftAlign) out.append(pad, ' ');
  }
  return out;
}

std::string LogArg::FormatList(std::span<const LogArg> args) {
  std::string format;
  std::span<const LogArg> values = args;
  // The first argument acts as a format only if it is text, holds an opening brace and has values
  // after it. A lone text is printed as a value, so braces in it survive.
  if (args.size() > 1 && args[0].IsText() && args[0]._text.find('{') != std::string::npos) {
    format = args[0]._text;
    values = args.subspan(1);
  } else {
    // Builds a format that joins the values with commas: three arguments give "{0},{1},{2}". An
    // empty list gives an empty text.
    for (size_t i = 0; i < args.size(); ++i) {
      if (i > 0) format += ',';
      format += '{';
      format += std::to_string(i);
      format += '}';
    }
  }
  auto text = FormatComposite(format, values);
  // A failed format is printed unfilled, so the message is not lost: "Loaded {1}" with the single
  // value 5 stays "Loaded {1}".
  return text ? *text : format;
}

}  // namespace game
