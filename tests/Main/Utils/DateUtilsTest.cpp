/*
 * Checks the text formats of DateUtils with one table: a row holds a formatter, its name, a time
 * span and the exact text expected. The formatters take a TimeSpan and return a string, so the
 * rows need no setup. They cover one mixed example span and then the edges where a unit rolls
 * over, such as exactly a day, just under an hour, zero and a fraction of a second.
 */
#include "Main/Utils/DateUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::TimeSpan;
using game::DateUtils;

TimeSpan Span(int days, int hours, int minutes, int seconds) {
  return TimeSpan(days, hours, minutes, seconds);
}

TEST(DateUtilsTexts, ExamplesAndBoundaries) {
  struct Case {
    // A plain function pointer, so a row can only use a formatter that takes one TimeSpan and
    // returns a std::string. The name is repeated as text because a pointer would say nothing in a
    // failure message.
    std::string (*format)(TimeSpan);
    const char* name;
    TimeSpan span;
    const char* expected;
  };
  // All four components differ, so a swapped unit shows in the text. The total formats fold the
  // day into the hours, 1 * 24 + 2 = 26, while the component formats show just the 2.
  const TimeSpan example = Span(1, 2, 3, 4);
  // The TimeToTotalDHM rows show that it picks two units by size: days and hours at 24 h, hours
  // and minutes at 1 h and at 23:59:59, minutes and seconds at 59:59 and at zero.
  const Case cases[] = {
      {DateUtils::DateToHHMMSS, "DateToHHMMSS", example, "02:03:04"},
      {DateUtils::DateToTotalHHMMSS, "DateToTotalHHMMSS", example, "26:03:04"},
      {DateUtils::DateToMMSS, "DateToMMSS", example, "03:04"},
      {DateUtils::TimeToMS, "TimeToMS", example, "03m 04s"},
      {DateUtils::TimeToHM, "TimeToHM", example, "02h 03m"},
      {DateUtils::TimeToH, "TimeToH", example, "2h"},
      {DateUtils::TimeToM, "TimeToM", example, "03m"},
      {DateUtils::TimeToTotalHM, "TimeToTotalHM", example, "26h 03m"},
      {DateUtils::TimeToTotalDHM, "TimeToTotalDHM", example, "01d 02h"},
      {DateUtils::TimeToHMS, "TimeToHMS", example, "02h 03m 04s"},
      // exactly 24 h
      {DateUtils::TimeToTotalDHM, "TimeToTotalDHM", Span(0, 24, 0, 0), "01d 00h"},
      {DateUtils::DateToHHMMSS, "DateToHHMMSS", Span(0, 24, 0, 0), "00:00:00"},
      {DateUtils::TimeToTotalHM, "TimeToTotalHM", Span(0, 24, 0, 0), "24h 00m"},
      // 59:59
      {DateUtils::TimeToTotalDHM, "TimeToTotalDHM", Span(0, 0, 59, 59), "59m 59s"},
      {DateUtils::DateToMMSS, "DateToMMSS", Span(0, 0, 59, 59), "59:59"},
      {DateUtils::TimeToTotalHM, "TimeToTotalHM", Span(0, 0, 59, 59), "00h 59m"},
      // 1 h
      {DateUtils::TimeToTotalDHM, "TimeToTotalDHM", Span(0, 1, 0, 0), "01h 00m"},
      {DateUtils::TimeToH, "TimeToH", Span(0, 1, 0, 0), "1h"},
      // just under a day
      {DateUtils::TimeToTotalDHM, "TimeToTotalDHM", Span(0, 23, 59, 59), "23h 59m"},
      // 26 h: the day is dropped by the component formats only
      {DateUtils::DateToHHMMSS, "DateToHHMMSS", Span(0, 26, 0, 0), "02:00:00"},
      {DateUtils::DateToTotalHHMMSS, "DateToTotalHHMMSS", Span(0, 26, 0, 0), "26:00:00"},
      {DateUtils::DateToTotalHHMMSS, "DateToTotalHHMMSS", Span(5, 3, 0, 0), "123:00:00"},
      // 0 s
      {DateUtils::DateToHHMMSS, "DateToHHMMSS", TimeSpan::Zero(), "00:00:00"},
      {DateUtils::DateToTotalHHMMSS, "DateToTotalHHMMSS", TimeSpan::Zero(), "00:00:00"},
      {DateUtils::TimeToTotalDHM, "TimeToTotalDHM", TimeSpan::Zero(), "00m 00s"},
      {DateUtils::TimeToTotalHM, "TimeToTotalHM", TimeSpan::Zero(), "00h 00m"},
      {DateUtils::TimeToH, "TimeToH", TimeSpan::Zero(), "0h"},
      {DateUtils::TimeToHMS, "TimeToHMS", TimeSpan::Zero(), "00h 00m 00s"},
      // under an hour the minutes component is shown as it is, never rounded up
      {DateUtils::TimeToTotalHM, "TimeToTotalHM", Span(0, 0, 0, 30), "00h 00m"},
      {DateUtils::TimeToTotalHM, "TimeToTotalHM", Span(0, 0, 44, 30), "00h 44m"},
      // milliseconds never round up
      {DateUtils::TimeToMS, "TimeToMS", TimeSpan::FromMilliseconds(59999), "00m 59s"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.format(c.span), c.expected) << c.name << " of " << c.span.Ticks() << " ticks";
  }
}

}  // namespace
