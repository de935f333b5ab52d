#pragma once
// One waiting loop of the play bot, with its limit: a wait gives up after
// 120 s of level clock (forced ticks since it began) or 20,000 waited frames,
// whichever comes first, and fails the run with an error naming the wait and
// what it waited for, so a bot never hangs on a screen that never comes.
//
//   BotWait wait(clock, "ClickOnPath", path);
//   while (!Ready()) {
//     clock.ForceUpdate();
//     wait.CountFrame();        // throws BotError at the limit
//     co_yield nullptr;
//   }
#include <cstdint>
#include <string>

namespace game {

class BotClock;

class BotWait {
 public:
  static constexpr double kLevelClockLimitSeconds = 120.0;
  static constexpr int kFrameLimit = 20000;

  // `name` says which wait it is, `subject` what it waits for (a scene path,
  // a view, a popup).
  BotWait(BotClock& clock, std::string name, std::string subject);

  // One more frame waited; at the limit the clock fails the run with
  // "Gave up waiting in {name} after {frames} frames and {seconds} s of level
  // clock: {subject}".
  void CountFrame();

  int Frames() const { return _frames; }
  // Level clock since the wait began.
  double LevelClockSeconds() const;

 private:
  BotClock& _clock;
  std::string _name;
  std::string _subject;
  int64_t _startTicks;
  int _frames = 0;
};

}  // namespace game
