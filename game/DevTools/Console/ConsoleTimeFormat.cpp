/*
 * Builds the console's date and time texts digit by digit from the parts of a DateTime, without
 * the C++ locale. Most formats join numbers padded by Two, while the log stamp fills a fixed
 * buffer and appends it to the caller's text.
 */
#include "DevTools/Console/ConsoleTimeFormat.h"

#include <cstdio>

namespace game::DevTools {

namespace {
// Pads to at least two digits: 5 gives "05" and 12 stays "12".
std::string Two(int value) {
  char text[8];
  std::snprintf(text, sizeof(text), "%02d", value);
  return text;
}
// Maps 0 and 12 to 12, and 13 to 1.
int Hour12(int hour) {
  const int h = hour % 12;
  return h == 0 ? 12 : h;
}
}  // namespace

std::string ConsoleTimeFormat::LogStamp(const engine::DateTime& time) {
  std::string text;
  AppendLogStamp(text, time);
  return text;
}

// For example 14:03:09.120 gives "14:03:09.12", 14:03:09.005 keeps all three digits, and
// 14:03:09.000 gives "14:03:09".
void ConsoleTimeFormat::AppendLogStamp(std::string& out, const engine::DateTime& time) {
  const int ms = time.Millisecond();
  char text[16] = {static_cast<char>('0' + time.Hour() / 10), static_cast<char>('0' + time.Hour() % 10), ':',
                   static_cast<char>('0' + time.Minute() / 10), static_cast<char>('0' + time.Minute() % 10), ':',
                   static_cast<char>('0' + time.Second() / 10), static_cast<char>('0' + time.Second() % 10), '.',
                   static_cast<char>('0' + ms / 100), static_cast<char>('0' + ms / 10 % 10),
                   static_cast<char>('0' + ms % 10)};
  // "FFF": the fraction's trailing zeros go, and the point with them when none is left.
  size_t length = 12;
  while (length > 9 && text[length - 1] == '0') --length;
  // Nine characters left means that the whole fraction was zeros and the text ends in the point.
  if (length == 9) length = 8;
  out.append(text, length);
}

// Only the last two digits of the year are kept, so 2026 gives "26".
std::string ConsoleTimeFormat::FileName(const engine::DateTime& time) {
  return Two(time.Day()) + "-" + Two(time.Month()) + "-" + Two(time.Year() % 100) + "_" + Two(time.Hour()) + "-" +
         Two(time.Minute()) + "-" + Two(time.Second()) + ".txt";
}

std::string ConsoleTimeFormat::FileHeader(const engine::DateTime& time) {
  return Two(time.Day()) + "/" + Two(time.Month()) + "/" + std::to_string(time.Year()) + "  " + Two(time.Hour()) +
         ":" + Two(time.Minute());
}

// Carries no AM or PM mark: 01:30:00 and 13:30:00 give the same text.
std::string ConsoleTimeFormat::Clock12(const engine::DateTime& time) {
  return Two(Hour12(time.Hour())) + ":" + Two(time.Minute()) + ":" + Two(time.Second());
}

std::string ConsoleTimeFormat::Day(const engine::DateTime& time) {
  return Two(time.Day()) + "." + Two(time.Month()) + "." + std::to_string(time.Year());
}

// Month first, with only minutes and seconds padded: five past midnight on 1 February 2026 gives
// "2/1/2026 12:05:00 AM".
std::string ConsoleTimeFormat::General(const engine::DateTime& time) {
  return std::to_string(time.Month()) + "/" + std::to_string(time.Day()) + "/" + std::to_string(time.Year()) + " " +
         std::to_string(Hour12(time.Hour())) + ":" + Two(time.Minute()) + ":" + Two(time.Second()) +
         (time.Hour() < 12 ? " AM" : " PM");
}

}  // namespace game::DevTools
