/*
 * Drives the game's Timer by hand, turns forced ticks into level time, and ends a run by recording
 * its first error and throwing.
 */
#include "Restaurant/Bot/BotClock.h"

#include "Main/Core/Context.h"
#include "Main/Core/Timer.h"
#include "Restaurant/Bot/BotError.h"
#include "engine/Core/Console.h"
#include "engine/Runtime/Time.h"

namespace game {

void BotClock::ForceUpdate() {
  if (_context == nullptr) return;
  ForceUpdate(*_context);
  // Counted after the tick, so a tick that throws isn't counted.
  ++_forcedTicks;
}

void BotClock::ForceUpdate(Context& context) {
  Timer* timer = context.Get<Timer>();
  timer->OnFrame();
  timer->OnLateFrame();
  timer->OnFixedStep();
}

double BotClock::LevelClockSeconds() const {
  return static_cast<double>(_forcedTicks) * engine::Time::FixedDeltaTime();
}

void BotClock::Fail(const std::string& message) {
  engine::Console::Error(message);
  // Failed() tests for non-empty text, so an empty message is replaced.
  if (_failure.empty()) _failure = message.empty() ? std::string("(empty path)") : message;
  throw BotError(message);
}

}  // namespace game
