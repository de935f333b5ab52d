/*
 * Turns a time span into countdown text by joining padded numbers with colons or unit letters. The
 * public methods take components or whole total hours from the span and pass them to Num, directly
 * or through Abs2. The two routes differ for negative spans: Abs2 drops the sign, while Num writes
 * a minus sign before each negative part. No state is kept between calls.
 */
#include "Main/Utils/DateUtils.h"

#include <cstdint>
#include <cstdlib>

namespace game {

namespace {

// A number with at least `digits` digits (leading zeros) and a minus sign in
// front when negative, as the "00" number format writes it.
std::string Num(int64_t value, int digits) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic gives the right magnitude even for the lowest int64_t, whose
  // positive value does not fit the signed type.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text = std::to_string(magnitude);
  // Padding comes before the sign, so the sign does not count as a digit: -5 with 2 digits gives
  // "-05".
  if (text.size() < static_cast<size_t>(digits))
    text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  if (negative) text.insert(0, 1, '-');
  return text;
}

// The duration format ("hh\:mm\:ss") writes components without a sign.
std::string Abs2(int value) {
  return Num(std::abs(value), 2);
}

// The division cuts toward zero: 26 h 59 min gives 26.
int64_t WholeTotalHours(engine::TimeSpan span) {
  return span.Ticks() / engine::TimeSpan::kTicksPerHour;
}

}  // namespace

std::string DateUtils::DateToHHMMSS(engine::TimeSpan span) {
  return Abs2(span.Hours()) + ":" + Abs2(span.Minutes()) + ":" + Abs2(span.Seconds());
}

std::string DateUtils::DateToTotalHHMMSS(engine::TimeSpan span) {
  // Days are folded into the hours, so the first number can outgrow two digits: 100 hours start
  // with "100:".
  return Num(WholeTotalHours(span), 2) + ":" + Num(span.Minutes(), 2) + ":" + Num(span.Seconds(), 2);
}

std::string DateUtils::DateToMMSS(engine::TimeSpan span) {
  return Abs2(span.Minutes()) + ":" + Abs2(span.Seconds());
}

std::string DateUtils::TimeToMS(engine::TimeSpan span) {
  return Num(span.Minutes(), 2) + "m " + Num(span.Seconds(), 2) + "s";
}

std::string DateUtils::TimeToHM(engine::TimeSpan span) {
  return Num(span.Hours(), 2) + "h " + Num(span.Minutes(), 2) + "m";
}

std::string DateUtils::TimeToH(engine::TimeSpan span) {
  return Num(span.Hours(), 1) + "h";
}

std::string DateUtils::TimeToM(engine::TimeSpan span) {
  return Num(span.Minutes(), 2) + "m";
}

std::string DateUtils::TimeToTotalHM(engine::TimeSpan span) {
  return Num(WholeTotalHours(span), 2) + "h " + Num(span.Minutes(), 2) + "m";
}

std::string DateUtils::TimeToTotalDHM(engine::TimeSpan span) {
  const int64_t ticks = span.Ticks();
  // The raw ticks choose the units, so exactly 24 hours already gives "01d 00h".
  if (ticks >= engine::TimeSpan::kTicksPerDay) return Num(span.Days(), 2) + "d " + Num(span.Hours(), 2) + "h";
  if (ticks < engine::TimeSpan::kTicksPerHour)
    return Num(span.Minutes(), 2) + "m " + Num(span.Seconds(), 2) + "s";
  return Num(span.Hours(), 2) + "h " + Num(span.Minutes(), 2) + "m";
}

std::string DateUtils::TimeToHMS(engine::TimeSpan span) {
  return Num(span.Hours(), 2) + "h " + Num(span.Minutes(), 2) + "m " + Num(span.Seconds(), 2) + "s";
}

}  // namespace game
