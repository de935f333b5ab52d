#pragma once
// engine::Loop: the frame loop. One frame runs these phases, always in this
// order (LoopPhase.h):
//
//   1  MainThread  MainThreadQueue::RunPending() (on the virtual clock after
//                  waiting for the work of engine workers asked for earlier:
//                  MainThreadQueue::WaitForExpected)
//   2  Time        frame count + 1; unscaled delta = clock since the last
//                  frame, capped at Time::MaximumDeltaTime(); delta = that
//                  times the time scale; game and unscaled time advance
//   3  Layout      (callbacks) the canvases' root rects and layout
//                  (Canvas::AttachLayoutToLoop), every frame whether it is
//                  drawn or not, so input hits what the frame shows
//   4  Events      platform event pump (callbacks)
//   5  Input       input systems (callbacks)
//   6  Start       Start of components waiting for it
//   7  FixedStep   n fixed steps, n = whole FixedDeltaTime steps of scaled
//                  time not yet stepped, at most MaxFixedStepsPerFrame(); a
//                  backlog above the cap is dropped, so a stall or a large
//                  time scale cannot snowball. Each step: Start pass,
//                  FixedUpdate of every component, FixedStep callbacks.
//   8  Update      Start pass (components enabled during the fixed steps),
//                  then Update of every started component
//   9  Routines    step routines of every scene
//   10 Tweens      (callbacks)
//   11 LateUpdate  LateUpdate of every started component
//   12 LateTweens  (callbacks)
//   13 Destroy     end-of-frame destruction (OnDestroy hooks, memory freed)
//   14 Audio       (callbacks)
//   15 Render      (callbacks)
//   16 FrameEnd    (callbacks)
//
// Callbacks may be registered for any phase; they run after the engine's own
// work of that phase, by their order value, then by registration. A callback
// added during a phase first runs the next time that phase comes; one
// removed before its turn does not run. A callback that throws is logged and
// the rest still run. Every live Scene is run in each phase (Scene.h).
//
// Clocks: on the real clock the loop reads engine::Clock::MonotonicSeconds();
// on the virtual clock (tests, headless runs) engine::Clock is switched to its
// virtual mode (unless it already is) and StepFrame(dt) advances it by dt and
// runs one frame, so everything reading engine::Clock sees the same time.
//
//   engine::Loop loop(engine::LoopClock::Virtual);
//   engine::Scene scene;
//   ... build objects ...
//   loop.StepFrame(1 / 60.0);            // one frame of 1/60 s
//   loop.StepFrames(30, 1 / 60.0);
//   auto sub = loop.Subscribe(engine::LoopPhase::Tweens, [] { ... });  // until `sub` dies
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Runtime/LoopPhase.h"

namespace engine {

enum class LoopClock { Real, Virtual };

class Loop {
 public:
  // A registration that removes its callback when destroyed (or Reset).
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& o) noexcept : _loop(std::move(o._loop)), _id(std::exchange(o._id, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    // Removes the callback (nothing when the loop is already gone).
    void Reset();
    bool Active() const { return _id != 0 && !_loop.expired(); }
    int Id() const { return _id; }

   private:
    friend class Loop;
    Subscription(std::weak_ptr<Loop*> loop, int id) : _loop(std::move(loop)), _id(id) {}
    std::weak_ptr<Loop*> _loop;
    int _id = 0;
  };

  // Creating a loop resets engine::Time and makes it the current loop.
  explicit Loop(LoopClock clock = LoopClock::Real);
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  // The most recently created live loop; null when there is none.
  static Loop* Current();

  LoopClock ClockKind() const { return _clock; }

  [[nodiscard]] Subscription Subscribe(LoopPhase phase, std::function<void()> callback, int order = 0);
  // The same without the RAII handle; returns an id for RemoveCallback.
  int AddCallback(LoopPhase phase, std::function<void()> callback, int order = 0);
  void RemoveCallback(int id);

  // Runs one frame on the current clock reading.
  void RunFrame();
  // Virtual clock: advances engine::Clock by seconds, then runs one frame.
  // On the real clock it only runs a frame.
  void StepFrame(double seconds);
  void StepFrames(int count, double seconds);

  // Runs frames until Application::Quit() is requested or maxFrames frames
  // have run, then sends the quit notifications (Application::NotifyQuit)
  // and returns the exit code (0). Real clock: frames are paced to
  // Application::TargetFrameRate() (no pacing when it is 0 or less; a vsync
  // renderer paces itself); while the application is paused and not allowed
  // to run in the background, only the Events phase runs. Virtual clock:
  // each frame advances the clock by VirtualFrameStep() and nothing sleeps.
  int Run(std::optional<int64_t> maxFrames = std::nullopt);
  double VirtualFrameStep() const { return _virtualStep; }
  void SetVirtualFrameStep(double seconds);

  // The phase being run (only meaningful while InFrame()).
  LoopPhase CurrentPhase() const { return _phase; }
  bool InFrame() const { return _inFrame; }
  // Fixed steps run in the last frame.
  int LastFixedSteps() const { return _lastFixedSteps; }
  // ceil(MaximumDeltaTime / FixedDeltaTime).
  static int MaxFixedStepsPerFrame();

 private:
  struct Callback {
    int id;
    int order;
    LoopPhase phase;
    bool dead;
    std::function<void()> fn;
  };
  void RunPhaseCallbacks(LoopPhase phase);
  void AdvanceTime();
  void RunFixedSteps();
  void RunEventsOnly();
  void Pace(double frameStartClock);
  static constexpr int kPhaseCount = static_cast<int>(LoopPhase::FrameEnd) + 1;

  LoopClock _clock;
  void InsertCallback(std::unique_ptr<Callback> callback);
  std::vector<std::unique_ptr<Callback>> _callbacks[kPhaseCount];
  std::vector<std::unique_ptr<Callback>> _pendingCallbacks;  // added while their phase runs
  int _nextCallbackId = 1;
  int _runningPhase = -1;
  bool _ownsVirtualClock = false;
  std::shared_ptr<Loop*> _alive;
  double _lastClock = 0.0;
  double _virtualStep = 1.0 / 60.0;
  LoopPhase _phase = LoopPhase::MainThread;
  bool _inFrame = false;
  int _lastFixedSteps = 0;
};

}  // namespace engine
