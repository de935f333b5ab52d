/*
 * Turns strings, dates, time spans and floating-point numbers into the text used in JSON, and
 * reads dates and spans back. The Append functions add to the end of the caller's string, so a
 * larger text can be built piece by piece. Dates and spans are written without quotes, whereas
 * AppendQuoted adds its own. Both parsers move a Cursor from left to right and return nullopt for
 * a mismatch, a field out of range or text left over. No state is kept between calls.
 */
#include "Main/Managers/Data/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "engine/Core/Clock.h"

namespace game {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Writes four lower-case hex digits, so the code must fit 16 bits; there are no surrogate pairs
// here.
void AppendUnicodeEscape(std::string& out, unsigned code) {
  out += "\\u";
  out += kHex[(code >> 12) & 0xF];
  out += kHex[(code >> 8) & 0xF];
  out += kHex[(code >> 4) & 0xF];
  out += kHex[code & 0xF];
}

// Length of the valid UTF-8 sequence at text[i] (a lead byte >= 0x80), 0
// when it is not one; `code` gets its code point.
size_t Utf8Sequence(std::string_view text, size_t i, unsigned& code) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned lead = byte(i);
  size_t length = 0;
  unsigned min = 0;
  // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned c = byte(i + k);
    if ((c & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (c & 0x3F);
  }
  // The lead byte alone does not rule these out: E0 80 80 decodes to 0, below its minimum of
  // 0x800, and F4 90 80 80 to 0x110000.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Needs a value from 0 to 99; anything else would give characters that are not digits.
void AppendTwo(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

// Pads with zeros up to width but never cuts: 7 at width 4 gives 0007. The value must not be
// negative, as the zeros would come before its minus sign.
void AppendNumber(std::string& out, int64_t value, int width) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  (void)ec;
  const int length = static_cast<int>(end - buffer);
  for (int i = length; i < width; ++i) out += '0';
  out.append(buffer, end);
}

void AppendOffset(std::string& out, engine::TimeSpan offset) {
  int64_t minutes = offset.Ticks() / engine::TimeSpan::kTicksPerMinute;
  out += minutes < 0 ? '-' : '+';
  // The sign is already written, so -330 minutes becomes 330 and gives -05:30.
  if (minutes < 0) minutes = -minutes;
  AppendTwo(out, static_cast<int>(minutes / 60 % 100));
  out += ':';
  AppendTwo(out, static_cast<int>(minutes % 60));
}

// The shortest round-trip digits of a finite, non-zero value in the style of
// the original runtime: fixed notation for decimal exponents from -5 up to
// below `maxFixedExponent`, else "d.dddE+XX".
template <class F>
void AppendFloating(std::string& out, F value, int maxFixedExponent) {
  // JSON has no number for NaN or the infinities, so they are written as quoted strings.
  if (std::isnan(value)) {
    out += "\"NaN\"";
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    return;
  }
  if (value == 0) {
    // Negative zero compares equal to 0, so only its sign bit tells the two apart.
    out += std::signbit(value) ? "-0.0" : "0.0";
    return;
  }
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
  (void)ec;
  std::string_view sci(buffer, static_cast<size_t>(end - buffer));
  bool negative = false;
  if (!sci.empty() && sci.front() == '-') {
    negative = true;
    sci.remove_prefix(1);
  }
  // Splits the scientific form into bare digits and an exponent: 1234.5 arrives as 1.2345e+03 and
  // leaves 12345 and 3.
  const size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits += c;
  }
  const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
  if (negative) out += '-';
  // For a double, whose limit is 15, 1e14 stays fixed and 1e15 becomes 1E+15. At the small end
  // 0.00001 stays fixed and 0.000001 becomes 1E-06.
  if (exponent >= maxFixedExponent || exponent < -5) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    AppendNumber(out, exponent < 0 ? -exponent : exponent, 2);
    return;
  }
  const int pointAt = exponent + 1;  // digits before the point
  // Three layouts follow, by where the point falls: 0.00012 needs zeros before the digits, 1200
  // needs zeros after them and a final .0, and 1234.5 is split in the middle.
  if (pointAt <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-pointAt), '0');
    out += digits;
  } else if (static_cast<size_t>(pointAt) >= digits.size()) {
    out += digits;
    out.append(static_cast<size_t>(pointAt) - digits.size(), '0');
    out += ".0";
  } else {
    out.append(digits, 0, static_cast<size_t>(pointAt));
    out += '.';
    out.append(digits, static_cast<size_t>(pointAt));
  }
}

struct Cursor {
  std::string_view text;
  size_t at = 0;

  bool Done() const { return at >= text.size(); }
  // The zero character at the end matches nothing the parsers look for, so Eat and the digit loops
  // need no bounds check of their own.
  char Peek() const { return Done() ? '\0' : text[at]; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++at;
    return true;
  }
  // Exactly `count` digits.
  std::optional<int> Digits(int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
      const char c = Peek();
      // The cursor stays past the digits already read, so a caller has to give up the whole parse.
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
      ++at;
    }
    return value;
  }
  // One to `max` digits; the value and how many there were.
  std::optional<std::pair<int64_t, int>> Number(int max) {
    int64_t value = 0;
    int count = 0;
    while (count < max && Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (Peek() - '0');
      ++at;
      ++count;
    }
    if (count == 0) return std::nullopt;
    return std::make_pair(value, count);
  }
  void SkipBlanks() {
    while (!Done() && (text[at] == ' ' || text[at] == '\t')) ++at;
  }
};

// ".f{1,7}" as ticks, when there is a point.
std::optional<int64_t> Fraction(Cursor& c) {
  // No point is valid and means zero ticks; a point without a digit after it fails.
  if (!c.Eat('.')) return 0;
  auto digits = c.Number(7);
  if (!digits) return std::nullopt;
  int64_t ticks = digits->first;
  // Scales to seven places, the size of a tick: .5 reads as 5 with one digit, and six steps make
  // it 5000000. An eighth digit is left unread and fails the caller's check of the rest.
  for (int i = digits->second; i < 7; ++i) ticks *= 10;
  return ticks;
}

}  // namespace

void JsonText::AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  size_t run = 0;  // start of the stretch copied unchanged
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      unsigned code = 0;
      const size_t length = Utf8Sequence(text, i, code);
      // These three are valid characters but count as line breaks, so they are escaped; other
      // valid non-ASCII text is copied as it is.
      if (length != 0 && code != 0x85 && code != 0x2028 && code != 0x2029) {
        i += length;
        continue;
      }
      out.append(text, run, i - run);
      if (length == 0) {
        out += "\xEF\xBF\xBD";  // a byte that is no UTF-8 becomes U+FFFD
        // Only one byte is skipped, so a valid sequence right after it is still found, and two bad
        // bytes give two replacements.
        i += 1;
      } else {
        AppendUnicodeEscape(out, code);
        i += length;
      }
      run = i;
      continue;
    }
    out.append(text, run, i - run);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        AppendUnicodeEscape(out, c);
        break;
    }
    ++i;
    run = i;
  }
  // Copies the stretch after the last escape, or the whole text when nothing was escaped.
  out.append(text, run, text.size() - run);
  out += '"';
}

void JsonText::AppendDateTime(std::string& out, engine::DateTime value) {
  AppendNumber(out, value.Year(), 4);
  out += '-';
  AppendTwo(out, value.Month());
  out += '-';
  AppendTwo(out, value.Day());
  out += 'T';
  AppendTwo(out, value.Hour());
  out += ':';
  AppendTwo(out, value.Minute());
  out += ':';
  AppendTwo(out, value.Second());
  int64_t fraction = value.Ticks() % engine::TimeSpan::kTicksPerSecond;
  if (fraction != 0) {
    int width = 7;
    // Trailing zeros go and the width shrinks with them, which keeps the leading ones: 500000
    // ticks become 5 at width 2, written as .05.
    while (fraction % 10 == 0) {
      fraction /= 10;
      --width;
    }
    out += '.';
    AppendNumber(out, fraction, width);
  }
  // The suffix carries the kind, and an unspecified time gets none.
  switch (value.Kind()) {
    case engine::DateTimeKind::Utc:
      out += 'Z';
      break;
    case engine::DateTimeKind::Local: {
      engine::TimeSpan offset;
      try {
        // Local minus UTC is the offset at that very date: 15:00 against 12:00 gives +03:00. If
        // the conversion throws, the clock's offset is used.
        offset = value - value.ToUniversalTime();
      } catch (const std::exception&) {
        offset = engine::Clock::LocalUtcOffset();
      }
      AppendOffset(out, offset);
      break;
    }
    case engine::DateTimeKind::Unspecified:
      break;
  }
}

void JsonText::AppendTimeSpan(std::string& out, engine::TimeSpan value) {
  int64_t ticks = value.Ticks();
  uint64_t magnitude = static_cast<uint64_t>(ticks);
  if (ticks < 0) {
    out += '-';
    // Negating as unsigned also works for the smallest tick count, which has no positive int64
    // counterpart.
    magnitude = 0 - magnitude;
  }
  const auto perDay = static_cast<uint64_t>(engine::TimeSpan::kTicksPerDay);
  const auto perSecond = static_cast<uint64_t>(engine::TimeSpan::kTicksPerSecond);
  const uint64_t days = magnitude / perDay;
  const uint64_t rest = magnitude % perDay;
  // Days appear only when there are some: 26 hours give 1.02:00:00, and 2 hours give 02:00:00.
  if (days != 0) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), days);
    (void)ec;
    out.append(buffer, end);
    out += '.';
  }
  const uint64_t seconds = rest / perSecond;
  AppendTwo(out, static_cast<int>(seconds / 3600));
  out += ':';
  AppendTwo(out, static_cast<int>(seconds / 60 % 60));
  out += ':';
  AppendTwo(out, static_cast<int>(seconds % 60));
  const uint64_t fraction = rest % perSecond;
  if (fraction != 0) {
    out += '.';
    // Unlike in dates, all seven digits are kept: half a second is .5000000.
    AppendNumber(out, static_cast<int64_t>(fraction), 7);
  }
}

void JsonText::AppendDouble(std::string& out, double value) {
  AppendFloating(out, value, 15);
}

void JsonText::AppendFloat(std::string& out, float value) {
  // The lower limit for floats makes 1e7 come out as 1E+07, while 1234567 stays 1234567.0.
  AppendFloating(out, value, 7);
}

std::string JsonText::DateTimeText(engine::DateTime value) {
  std::string out;
  AppendDateTime(out, value);
  return out;
}

std::string JsonText::TimeSpanText(engine::TimeSpan value) {
  std::string out;
  AppendTimeSpan(out, value);
  return out;
}

std::optional<engine::DateTime> JsonText::ParseDateTime(std::string_view text) {
  Cursor c{text};
  auto year = c.Digits(4);
  if (!year || !c.Eat('-')) return std::nullopt;
  auto month = c.Digits(2);
  if (!month || !c.Eat('-')) return std::nullopt;
  auto day = c.Digits(2);
  if (!day) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  // The time is optional and a date alone means midnight; the seconds may be left out too.
  if (c.Eat('T')) {
    auto h = c.Digits(2);
    if (!h || !c.Eat(':')) return std::nullopt;
    auto m = c.Digits(2);
    if (!m) return std::nullopt;
    hour = *h, minute = *m;
    if (c.Eat(':')) {
      auto s = c.Digits(2);
      if (!s) return std::nullopt;
      second = *s;
      auto f = Fraction(c);
      if (!f) return std::nullopt;
      fraction = *f;
    }
  }
  // The month is tested first, so DaysInMonth only gets a month from 1 to 12.
  if (*month < 1 || *month > 12 || *day < 1 || *year < 1 ||
      *day > engine::DateTime::DaysInMonth(*year, *month) || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  try {
    engine::DateTime value(*year, *month, *day, hour, minute, second);
    value = value.AddTicks(fraction);
    if (c.Eat('Z')) {
      if (!c.Done()) return std::nullopt;
      return engine::DateTime::SpecifyKind(value, engine::DateTimeKind::Utc);
    }
    if (c.Peek() == '+' || c.Peek() == '-') {
      const bool negative = c.Peek() == '-';
      ++c.at;
      auto oh = c.Digits(2);
      if (!oh || !c.Eat(':')) return std::nullopt;
      auto om = c.Digits(2);
      if (!om || *oh > 14 || *om > 59 || !c.Done()) return std::nullopt;
      engine::TimeSpan offset(*oh, *om, 0);
      if (negative) offset = -offset;
      // Taking the offset away gives UTC: 15:00+03:00 is 12:00 UTC, which is then returned as this
      // device's local time.
      const engine::DateTime utc = engine::DateTime::SpecifyKind(value - offset, engine::DateTimeKind::Utc);
      return utc.ToLocalTime();
    }
    if (!c.Done()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<engine::TimeSpan> JsonText::ParseTimeSpan(std::string_view text) {
  Cursor c{text};
  c.SkipBlanks();
  const bool negative = c.Eat('-');
  auto first = c.Number(8);
  if (!first) return std::nullopt;
  int64_t days = 0;
  int64_t hours = 0;
  // What follows the first number decides its meaning: a point makes it days, as in 1.02:00:00, a
  // colon makes it hours, and the end of the text makes it days alone.
  if (c.Peek() == '.' || c.Done() || c.Peek() == ' ' || c.Peek() == '\t') {
    if (c.Eat('.')) {
      days = first->first;
      auto h = c.Number(2);
      if (!h) return std::nullopt;
      hours = h->first;
      if (!c.Eat(':')) return std::nullopt;
    } else {
      // A bare number of days.
      c.SkipBlanks();
      if (!c.Done()) return std::nullopt;
      const int64_t ticks = first->first * engine::TimeSpan::kTicksPerDay;
      return engine::TimeSpan(negative ? -ticks : ticks);
    }
  } else {
    if (first->second > 2 || !c.Eat(':')) return std::nullopt;
    hours = first->first;
  }
  auto minutes = c.Number(2);
  if (!minutes) return std::nullopt;
  int64_t seconds = 0;
  int64_t fraction = 0;
  if (c.Eat(':')) {
    auto s = c.Number(2);
    if (!s) return std::nullopt;
    seconds = s->first;
    auto f = Fraction(c);
    if (!f) return std::nullopt;
    fraction = *f;
  }
  c.SkipBlanks();
  if (!c.Done() || hours > 23 || minutes->first > 59 || seconds > 59) return std::nullopt;
  int64_t ticks = 0;
  const int64_t rest = hours * engine::TimeSpan::kTicksPerHour +
                       minutes->first * engine::TimeSpan::kTicksPerMinute +
                       seconds * engine::TimeSpan::kTicksPerSecond + fraction;
  // Eight digits of days can exceed the tick range, as 20000000 does, so the sum is checked.
  if (__builtin_mul_overflow(days, engine::TimeSpan::kTicksPerDay, &ticks) ||
      __builtin_add_overflow(ticks, rest, &ticks)) {
    return std::nullopt;
  }
  // The sign covers the whole span: -1.02:00:00 is minus 26 hours, not minus one day plus two
  // hours.
  return engine::TimeSpan(negative ? -ticks : ticks);
}

}  // namespace game
