#pragma once
// The texts of every countdown. A component is the hours (0-23), minutes or
// seconds part of a span; a total is the whole span in that unit. The unit
// letters d, h, m and s are literal marks after the numbers.
#include <string>

#include "engine/Core/TimeSpan.h"

namespace game {

class DateUtils {
 public:
  // "02:03:04" for 1 day 2 h 3 min 4 s (the day is dropped).
  static std::string DateToHHMMSS(engine::TimeSpan span);
  // "26:03:04": whole total hours, then minutes and seconds.
  static std::string DateToTotalHHMMSS(engine::TimeSpan span);
  // "03:04".
  static std::string DateToMMSS(engine::TimeSpan span);
  // "03m 04s".
  static std::string TimeToMS(engine::TimeSpan span);
  // "02h 03m".
  static std::string TimeToHM(engine::TimeSpan span);
  // "2h".
  static std::string TimeToH(engine::TimeSpan span);
  // "03m".
  static std::string TimeToM(engine::TimeSpan span);
  // "26h 03m": whole total hours, then the minutes component (also when the
  // total hours are 0: "00h 45m").
  static std::string TimeToTotalHM(engine::TimeSpan span);
  // 24 h or more: "01d 02h"; under 1 h: "59m 59s"; otherwise "02h 03m".
  static std::string TimeToTotalDHM(engine::TimeSpan span);
  // "02h 03m 04s".
  static std::string TimeToHMS(engine::TimeSpan span);
};

}  // namespace game
