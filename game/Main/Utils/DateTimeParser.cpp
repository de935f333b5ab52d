/*
 * Turns date text into an optional DateTime in two stages. TryParse trims the text and offers it
 * to the ISO, US and HTTP-style readers in turn, each with a new Reader and an empty Parsed, so a
 * failed attempt leaves nothing behind. These readers mainly check the shape and must consume the
 * whole text, ending in ReadZone. Build then checks the calendar ranges and applies the zone. Once
 * a shape matches, Build's answer is final, even when it is empty.
 */
#include "Main/Utils/DateTimeParser.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/Core/EnumNames.h"

namespace game {

namespace {

// A forward cursor over text it does not own. Peek gives a zero character at the end, so the
// parsers can test for a separator without a bounds check of their own. A failed Number has
// already consumed its digits; callers give up or restore the position.
class Reader {
 public:
  explicit Reader(std::string_view text) : _text(text) {}

  bool AtEnd() const { return _pos >= _text.size(); }
  char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
  void SkipSpaces() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) ++_pos;
  }
  bool Accept(char c) {
    if (Peek() != c) return false;
    ++_pos;
    return true;
  }
  // 1..maxDigits digits.
  bool Number(int& value, int minDigits, int maxDigits, int* digitsRead = nullptr) {
    int n = 0;
    int64_t v = 0;
    // Stops at maxDigits and leaves the rest: with a limit of 2, "123" reads 12 and the "3" makes
    // the next separator test fail.
    while (!AtEnd() && n < maxDigits && Peek() >= '0' && Peek() <= '9') {
      v = v * 10 + (Peek() - '0');
      ++_pos;
      ++n;
    }
    if (n < minDigits) return false;
    value = static_cast<int>(v);
    if (digitsRead) *digitsRead = n;
    return true;
  }
  std::string_view Word() {
    const size_t start = _pos;
    while (!AtEnd() && ((Peek() >= 'a' && Peek() <= 'z') || (Peek() >= 'A' && Peek() <= 'Z'))) ++_pos;
    return _text.substr(start, _pos - start);
  }
  size_t Position() const { return _pos; }
  void SetPosition(size_t p) { _pos = p; }

 private:
  std::string_view _text;
  size_t _pos = 0;
};

int MonthOf(std::string_view word) {
  static constexpr std::array<const char*, 12> kNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
  for (int i = 0; i < 12; ++i) {
    const std::string_view full = kNames[static_cast<size_t>(i)];
    // Only the full name or exactly three letters match: "Nov" gives 11, "Sept" gives 0, which
    // means no month.
    if (engine::EqualsIgnoreCase(word, full) ||
        (word.size() == 3 && engine::EqualsIgnoreCase(word, full.substr(0, 3)))) {
      return i + 1;
    }
  }
  return 0;
}

bool IsWeekday(std::string_view word) {
  static constexpr std::array<const char*, 7> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};
  for (const char* name : kNames) {
    const std::string_view full = name;
    if (engine::EqualsIgnoreCase(word, full) ||
        (word.size() == 3 && engine::EqualsIgnoreCase(word, full.substr(0, 3)))) {
      return true;
    }
  }
  return false;
}

// Zero defaults make a date without a time midnight. ReadZone sets at most one of utc and
// hasOffset; with neither, the time has no known zone.
struct Parsed {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int64_t fractionTicks = 0;
  bool utc = false;
  bool hasOffset = false;
  int offsetMinutes = 0;
};

// "h:mm[:ss[.fffffff]] [AM|PM]" or "HH:mm...". Returns false on malformed.
bool ReadTime(Reader& r, Parsed& p) {
  if (!r.Number(p.hour, 1, 2) || !r.Accept(':') || !r.Number(p.minute, 2, 2)) return false;
  if (r.Accept(':')) {
    if (!r.Number(p.second, 2, 2)) return false;
    if (r.Accept('.')) {
      int digits = 0;
      int64_t ticks = 0;
      while (!r.AtEnd() && r.Peek() >= '0' && r.Peek() <= '9') {
        // Digits after the seventh are consumed but dropped, without rounding.
        if (digits < 7) ticks = ticks * 10 + (r.Peek() - '0');
        ++digits;
        r.SetPosition(r.Position() + 1);
      }
      if (digits == 0) return false;
      // Pads to seven digits, so ".5" becomes 5000000 ticks, half a second.
      for (int d = digits; d < 7; ++d) ticks *= 10;
      p.fractionTicks = ticks;
    }
  }
  // The next word may be a zone such as GMT, so the position is put back, spaces included, unless
  // it is AM or PM.
  const size_t save = r.Position();
  r.SkipSpaces();
  const std::string_view word = r.Word();
  if (engine::EqualsIgnoreCase(word, "AM") || engine::EqualsIgnoreCase(word, "PM")) {
    // Checked before the modulo, which would otherwise turn 13 PM into a valid hour. 12 AM becomes
    // 0, 12 PM stays 12 and 8 PM becomes 20.
    if (p.hour < 1 || p.hour > 12) return false;
    const bool pm = engine::EqualsIgnoreCase(word, "PM");
    p.hour = (p.hour % 12) + (pm ? 12 : 0);
  } else {
    r.SetPosition(save);
  }
  return true;
}

// "GMT", "UTC", "Z", "+hh:mm", "-hhmm" or nothing. False on anything else.
bool ReadZone(Reader& r, Parsed& p) {
  r.SkipSpaces();
  if (r.AtEnd()) return true;
  if (r.Peek() == '+' || r.Peek() == '-') {
    const bool negative = r.Peek() == '-';
    r.SetPosition(r.Position() + 1);
    int hh = 0, mm = 0;
    if (!r.Number(hh, 2, 2)) return false;
    // Colon and minutes are optional: "+02" gives 120, "-0530" gives -(5 x 60 + 30) = -330.
    r.Accept(':');
    if (!r.AtEnd() && !r.Number(mm, 2, 2)) return false;
    if (hh > 14 || mm > 59) return false;
    p.hasOffset = true;
    p.offsetMinutes = (negative ? -1 : 1) * (hh * 60 + mm);
  } else {
    const std::string_view word = r.Word();
    if (engine::EqualsIgnoreCase(word, "GMT") || engine::EqualsIgnoreCase(word, "UTC") ||
        engine::EqualsIgnoreCase(word, "Z")) {
      p.utc = true;
    } else {
      return false;
    }
  }
  r.SkipSpaces();
  // Leftover text rejects the whole format.
  return r.AtEnd();
}

bool ParseIso(Reader& r, Parsed& p) {
  int digits = 0;
  if (!r.Number(p.year, 4, 4, &digits) || !r.Accept('-') || !r.Number(p.month, 1, 2) || !r.Accept('-') ||
      !r.Number(p.day, 1, 2)) {
    return false;
  }
  // A T or a space must be followed by a time, while "1994-11-15Z" goes straight to the zone.
  if (r.Accept('T') || (r.Peek() == ' ' && (r.SkipSpaces(), !r.AtEnd()))) {
    if (!ReadTime(r, p)) return false;
  }
  return ReadZone(r, p);
}

bool ParseUs(Reader& r, Parsed& p) {
  if (!r.Number(p.month, 1, 2) || !r.Accept('/') || !r.Number(p.day, 1, 2) || !r.Accept('/') ||
      !r.Number(p.year, 4, 4)) {
    return false;
  }
  r.SkipSpaces();
  // A digit decides here, so a zone may directly follow the date.
  if (!r.AtEnd() && r.Peek() >= '0' && r.Peek() <= '9') {
    if (!ReadTime(r, p)) return false;
  }
  return ReadZone(r, p);
}

bool ParseRfc(Reader& r, Parsed& p) {
  const size_t save = r.Position();
  const std::string_view first = r.Word();
  if (!first.empty()) {
    // The weekday must be a known name but is not compared with the date.
    if (!IsWeekday(first)) return false;
    r.Accept(',');
    r.SkipSpaces();
  } else {
    r.SetPosition(save);
  }
  if (!r.Number(p.day, 1, 2)) return false;
  r.SkipSpaces();
  p.month = MonthOf(r.Word());
  if (p.month == 0) return false;
  r.SkipSpaces();
  if (!r.Number(p.year, 4, 4)) return false;
  r.SkipSpaces();
  if (!r.AtEnd() && r.Peek() >= '0' && r.Peek() <= '9') {
    if (!ReadTime(r, p)) return false;
  }
  return ReadZone(r, p);
}

std::optional<engine::DateTime> Build(const Parsed& p) {
  // Year and month are checked first because DaysInMonth is called with them. February 29 of 1994
  // and second 60 both give an empty result.
  if (p.year < 1 || p.month < 1 || p.month > 12 || p.day < 1 ||
      p.day > engine::DateTime::DaysInMonth(p.year, p.month) || p.hour > 23 || p.minute > 59 ||
      p.second > 59) {
    return std::nullopt;
  }
  try {
    engine::DateTime value(
        p.year, p.month, p.day, p.hour, p.minute, p.second,
        p.utc || p.hasOffset ? engine::DateTimeKind::Utc : engine::DateTimeKind::Unspecified);
    value = value.AddTicks(p.fractionTicks);
    if (p.hasOffset) {
      value = engine::DateTime::SpecifyKind(
          value.AddTicks(-static_cast<int64_t>(p.offsetMinutes) * engine::TimeSpan::kTicksPerMinute),
          engine::DateTimeKind::Utc);
    }
    if (p.utc || p.hasOffset) value = value.ToLocalTime();
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<engine::DateTime> DateTimeParser::TryParse(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // Line ends are trimmed here because SkipSpaces knows only spaces and tabs, so one left over
  // would fail the end check in ReadZone.
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  if (text.empty()) return std::nullopt;
  using ParseFn = bool (*)(Reader&, Parsed&);
  // No text fits two formats: ISO needs four digits and a dash, US a slash after the first number,
  // the last one a month name.
  for (ParseFn parse : {ParseIso, ParseUs, ParseRfc}) {
    Reader reader(text);
    Parsed parsed;
    if (parse(reader, parsed)) return Build(parsed);
  }
  return std::nullopt;
}

}  // namespace game
