/*
 * Counts and logs vibration requests by pattern, in static counters that last until Reset.
 */
#include "engine/Device/Vibration.h"

#include <string>

#include "engine/Core/Console.h"

namespace engine {

void Vibration::Init() {
  _initialized = true;
}

void Vibration::Play(VibrationPattern pattern) {
  int i = static_cast<int>(pattern);
  // 4 is both the size of _counts and the number of patterns; a value cast from outside that range
  // is dropped, neither counted nor logged.
  if (i < 0 || i >= 4) return;
  ++_counts[i];
  Console::Log("Vibrate " + std::string(EnumName(pattern)));
}

int Vibration::Count(VibrationPattern pattern) {
  int i = static_cast<int>(pattern);
  return i >= 0 && i < 4 ? _counts[i] : 0;
}

int Vibration::TotalCount() {
  return _counts[0] + _counts[1] + _counts[2] + _counts[3];
}

void Vibration::Reset() {
  _initialized = false;
  for (int& c : _counts) c = 0;
}

}  // namespace engine
