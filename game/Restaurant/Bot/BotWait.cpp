/*
 * Measures one wait from the forced tick count taken at construction and ends it through the
 * clock's Fail when either the frame count or the level clock runs out.
 */
#include "Restaurant/Bot/BotWait.h"

#include <cmath>
#include <sstream>

#include "Restaurant/Bot/BotClock.h"
#include "engine/Runtime/Time.h"

namespace game {

BotWait::BotWait(BotClock& clock, std::string name, std::string subject)
    : _clock(clock), _name(std::move(name)), _subject(std::move(subject)), _startTicks(clock.ForcedTicks()) {}

double BotWait::LevelClockSeconds() const {
  return static_cast<double>(_clock.ForcedTicks() - _startTicks) * engine::Time::FixedDeltaTime();
}

void BotWait::CountFrame() {
  ++_frames;
  // The level clock in whole fixed steps, so 120 s is exactly 6000 steps of 0.02 s.
  const int64_t ticks = _clock.ForcedTicks() - _startTicks;
  // Rounding to whole steps keeps a quotient such as 5999.9999 from moving the limit by a step.
  const int64_t tickLimit = std::llround(kLevelClockLimitSeconds / engine::Time::FixedDeltaTime());
  // The 20,000th call fails even when no tick was forced meanwhile.
  if (_frames < kFrameLimit && ticks < tickLimit) return;
  const double seconds = LevelClockSeconds();
  std::ostringstream message;
  message << "Gave up waiting in " << _name << " after " << _frames << " frames and " << seconds
          << " s of level clock: " << _subject;
  _clock.Fail(message.str());
}

}  // namespace game
