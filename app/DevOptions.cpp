/*
 * Pulls three switches out of the argument list and turns the start time into a UTC date. Extract
 * walks the list once, keeps the other arguments in order and hands the time text to ParseUtc,
 * whose empty result becomes an error. ParseUtc in turn reads each field through Digits.
 */
#include "DevOptions.h"

#include <charconv>

namespace app {

namespace {
bool Digits(const std::string& text, size_t at, size_t count, int& out) {
  if (at + count > text.size()) return false;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + at + count, out);
  // from_chars stops at the first character it cannot use, so the end check is what refuses a
  // field such as "1x".
  return error == std::errc() && end == text.data() + at + count;
}
}  // namespace

std::optional<engine::DateTime> DevOptions::ParseUtc(const std::string& text) {
  std::string t = text;
  if (!t.empty() && (t.back() == 'Z' || t.back() == 'z')) t.pop_back();
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The length is tested first, so the fixed positions after it are in range; a trailing Z is
  // already gone by then.
  if (t.size() != 19 || t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') || t[13] != ':' ||
      t[16] != ':')
    return std::nullopt;
  if (!Digits(t, 0, 4, year) || !Digits(t, 5, 2, month) || !Digits(t, 8, 2, day) || !Digits(t, 11, 2, hour) ||
      !Digits(t, 14, 2, minute) || !Digits(t, 17, 2, second))
    return std::nullopt;
  // The month is checked before DaysInMonth is asked; 2026-02-29 fails here, as that February has
  // 28 days.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  return engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Utc);
}

bool DevOptions::Extract(std::vector<std::string>& args, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (size_t eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (name != "--record" && name != "--replay" && name != "--start-time") {
      rest.push_back(args[i]);
      continue;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        error = "option " + name + " needs a value";
        return false;
      }
      // The next argument is taken as it is, even when it begins with "--".
      value = args[++i];
    }
    if (name == "--record") {
      record = *value;
    } else if (name == "--replay") {
      replay = *value;
    } else {
      startTime = ParseUtc(*value);
      if (!startTime) {
        error = "option --start-time needs a UTC time like 2026-02-01T10:00:00Z, not \"" + *value + "\"";
        return false;
      }
    }
  }
  args = std::move(rest);
  return true;
}

std::string DevOptions::Usage() {
  return "  --record FILE   at quit, write the log and the input recording to FILE\n"
         "  --replay FILE   replay such a recording\n"
         "  --start-time T  headless: start the virtual clock at UTC time T (2026-02-01T10:00:00Z)\n";
}

}  // namespace app
