#pragma once
// The game clock for calendar time: a base date-time (set from a server's
// time by the network-time service) advanced by the engine's monotonic clock,
// plus a developer offset. Read on every call; nothing is cached.
//
//   DateTimeVariables::ParseEthernetTime(response.Header("Date"));
//   engine::DateTime now = DateTimeVariables::Now();
#include <string_view>

#include "engine/Core/DateTime.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class DateTimeVariables {
 public:
  // Added to every reading; set by the network-time service and the debug
  // console.
  static inline engine::TimeSpan TimeOffset = engine::TimeSpan::Zero();

  // The base time + the monotonic time since the last parse + TimeOffset.
  static engine::DateTime Now();
  // Re-bases the clock on `text` read as an en-US date-time (a GMT time, as
  // in an HTTP date header, becomes the device's local time); a text that
  // does not parse (an empty one never does) re-bases on the device's local
  // time now. Never fails; true when the text parsed.
  static bool ParseEthernetTime(std::string_view text);

  // Back to the start values (tests).
  static void ResetForTests();

 private:
  static inline engine::DateTime _currentTime = engine::DateTime::MinValue();
  // The monotonic clock (seconds) at the last parse; 0 until the first.
  static inline double _initializeTime = 0.0;
};

}  // namespace game
