#pragma once
// The play bot's own clock. With the composition root's frame forwarding
// switched off, the game's Timer advances only by the bot's forced ticks:
// one forced tick is the Timer's frame, late-frame and fixed-step entries in
// that order, so the level clock of a run is its forced ticks times the fixed
// step. The clock also keeps the first failure of the run.
//
//   BotClock clock;
//   clock.SetContext(start->GetContext());   // the bot's `_context`; without it nothing ticks
//   clock.ForceUpdate();
//   clock.Fail("Level/Table/Salad");         // logs the error, keeps it, throws BotError
//
// The context is the root context of the running game; after a reload the
// owner hands the new one over. Main thread only.
#include <cstdint>
#include <string>

namespace game {

class Context;

class BotClock {
 public:
  void SetContext(Context* context) { _context = context; }
  Context* GetContext() const { return _context; }

  // One forced tick of the context's Timer; nothing without a context.
  void ForceUpdate();
  // One forced tick of that context's Timer (counted on no clock).
  static void ForceUpdate(Context& context);

  int64_t ForcedTicks() const { return _forcedTicks; }
  // Forced ticks times the engine's fixed step, in seconds.
  double LevelClockSeconds() const;

  // Logs `message` as an error, keeps it when it is the run's first failure
  // and throws BotError with it.
  [[noreturn]] void Fail(const std::string& message);
  bool Failed() const { return !_failure.empty(); }
  const std::string& Failure() const { return _failure; }

 private:
  Context* _context = nullptr;
  int64_t _forcedTicks = 0;
  std::string _failure;
};

}  // namespace game
