/*
 * Converts between Unix seconds and two fixed UTC text layouts with the calendar types of
 * <chrono>, so no time zone or locale plays a part. Parsing checks the layout, then the digits,
 * then the ranges, and gives nothing at the first mismatch. Formatting goes the other way, from a
 * day count and the seconds left in that day. The functions share no state and need no order of
 * calls.
 */
#include "HostedServices/HttpDate.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace tools {

namespace {

// The digits are checked by hand because from_chars alone would take a leading minus and stop
// quietly at a letter, so "1x" would read as 1. The callers ask for at most four digits, which
// cannot overflow an int.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  std::from_chars(text.data() + at, text.data() + at + digits, out);
  return true;
}

}  // namespace

std::optional<int64_t> HttpDate::ParseIso8601(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SSZ
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z')
    return std::nullopt;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
      !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
    return std::nullopt;
  using namespace std::chrono;
  year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                      std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses month 0 or 2026-02-30; second 60, a leap second, is refused as well.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  int64_t days = sys_days(date).time_since_epoch().count();
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

std::string HttpDate::Format(int64_t unixSeconds) {
  using namespace std::chrono;
  static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Division truncates toward zero, so negative instants are shifted to round down: -1 gives day
  // -1 and rest 86399, which is 23:59:59 on 31 Dec 1969.
  int64_t days = unixSeconds >= 0 ? unixSeconds / 86400 : (unixSeconds - 86399) / 86400;
  int64_t rest = unixSeconds - days * 86400;
  sys_days day{std::chrono::days(days)};
  year_month_day date{day};
  weekday weekDay{day};
  char text[40];
  // c_encoding() counts from Sunday as 0, matching kDays, while months count from 1, hence the -1.
  std::snprintf(text, sizeof(text), "%s, %02u %s %04d %02d:%02d:%02d GMT", kDays[weekDay.c_encoding()],
                static_cast<unsigned>(date.day()), kMonths[static_cast<unsigned>(date.month()) - 1],
                static_cast<int>(date.year()), static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                static_cast<int>(rest % 60));
  return text;
}

int64_t HttpDate::Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace tools
