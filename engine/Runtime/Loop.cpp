/*
 * Drives the game frame by frame. A frame walks its phases in a fixed order, from main-thread work
 * and time through input, starts, fixed steps, updates, tweens and destruction to audio and
 * rendering; where scenes take part, they go before the callbacks registered for that phase. Run
 * repeats frames until a quit request or the frame limit, either paced on the real clock or on a
 * virtual clock moved by a set step per frame.
 */
#include "engine/Runtime/Loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>

#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Scene.h"

namespace engine {

namespace {
// Loops in order of construction; Current() returns the newest one still alive.
std::vector<Loop*>& LiveLoops() {
  static std::vector<Loop*> loops;
  return loops;
}

// Goes by index and reads the size again each time, as a scene's code may load another scene
// during the pass and an iterator into the list could then be invalid.
template <class F>
void ForEachScene(F&& f) {
  const auto& scenes = Scene::Loaded();
  for (size_t i = 0; i < scenes.size(); ++i) f(*scenes[i]);
}
}  // namespace

Loop::Subscription& Loop::Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    // The callback held so far is removed first; the source then ends with id 0, so resetting it
    // removes nothing.
    Reset();
    _loop = std::move(o._loop);
    _id = std::exchange(o._id, 0);
  }
  return *this;
}

void Loop::Subscription::Reset() {
  if (_id != 0) {
    // The handle expires with the loop, so a subscription that outlives its loop skips the
    // removal.
    if (auto loop = _loop.lock()) (*loop)->RemoveCallback(_id);
  }
  _loop.reset();
  _id = 0;
}

Loop::Loop(LoopClock clock) : _clock(clock), _alive(std::make_shared<Loop*>(this)) {
  // Takes over the clock only if it isn't virtual yet. A virtual clock set up beforehand keeps its
  // time, and the destructor goes back to the real clock only when this loop made the switch.
  if (_clock == LoopClock::Virtual && !engine::Clock::IsVirtual()) {
    engine::Clock::UseVirtual(engine::Clock::UtcNow(), engine::Clock::LocalUtcOffset());
    _ownsVirtualClock = true;
  }
  Time::Reset();
  // Read after the clock switch, so the first delta isn't a difference between two clocks.
  _lastClock = engine::Clock::MonotonicSeconds();
  LiveLoops().push_back(this);
}

Loop::~Loop() {
  auto& loops = LiveLoops();
  loops.erase(std::remove(loops.begin(), loops.end(), this), loops.end());
  // Expires the handle before the members are destroyed, so subscriptions owned by the callbacks
  // don't call back into a half-destroyed loop.
  _alive.reset();
  if (_ownsVirtualClock) engine::Clock::UseReal();
}

Loop* Loop::Current() {
  auto& loops = LiveLoops();
  return loops.empty() ? nullptr : loops.back();
}

Loop::Subscription Loop::Subscribe(LoopPhase phase, std::function<void()> callback, int order) {
  int id = AddCallback(phase, std::move(callback), order);
  return Subscription(_alive, id);
}

int Loop::AddCallback(LoopPhase phase, std::function<void()> callback, int order) {
  auto entry = std::make_unique<Callback>();
  entry->id = _nextCallbackId++;
  entry->order = order;
  entry->phase = phase;
  entry->dead = false;
  entry->fn = std::move(callback);
  int id = entry->id;
  // Inserting into the list being run would shift the entries under the pass, so the callback
  // waits and first runs in that phase's next pass.
  if (_runningPhase == static_cast<int>(phase)) {
    _pendingCallbacks.push_back(std::move(entry));
  } else {
    InsertCallback(std::move(entry));
  }
  return id;
}

void Loop::InsertCallback(std::unique_ptr<Callback> callback) {
  auto& list = _callbacks[static_cast<int>(callback->phase)];
  int order = callback->order;
  // upper_bound places the new entry after those of equal order: with orders 0, 0, 5, another 0
  // goes in third, so equal orders run as registered.
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](int o, const std::unique_ptr<Callback>& c) { return o < c->order; });
  list.insert(at, std::move(callback));
}

void Loop::RemoveCallback(int id) {
  if (id == 0) return;
  for (int p = 0; p < kPhaseCount; ++p) {
    auto& list = _callbacks[p];
    for (auto it = list.begin(); it != list.end(); ++it) {
      if ((*it)->id != id) continue;
      if (_runningPhase == p) {
        (*it)->dead = true;  // it may be the one running; erased after the pass
      } else {
        list.erase(it);
      }
      return;
    }
  }
  auto it = std::find_if(_pendingCallbacks.begin(), _pendingCallbacks.end(),
                         [id](const auto& c) { return c->id == id; });
  if (it != _pendingCallbacks.end()) _pendingCallbacks.erase(it);
}

void Loop::RunPhaseCallbacks(LoopPhase phase) {
  int p = static_cast<int>(phase);
  auto& list = _callbacks[p];
  if (list.empty()) return;
  _runningPhase = p;
  size_t n = list.size();
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    Callback& cb = *list[i];
    if (cb.dead) continue;
    try {
      cb.fn();
    } catch (const std::exception& e) {
      Console::Exception(e);
    } catch (...) {
      Console::Error("A frame callback threw a non-standard exception");
    }
  }
  _runningPhase = -1;
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return c->dead; }), list.end());
  if (!_pendingCallbacks.empty()) {
    std::vector<std::unique_ptr<Callback>> pending;
    pending.swap(_pendingCallbacks);
    for (auto& c : pending) InsertCallback(std::move(c));
  }
}

int Loop::MaxFixedStepsPerFrame() {
  // With 0.1 and 0.02 the quotient can land a hair above 5 through rounding, and ceil would make
  // it 6; the small subtraction keeps it at 5. At least one step is allowed.
  double steps = std::ceil(static_cast<double>(Time::MaximumDeltaTime()) / Time::FixedDeltaTime() - 1e-6);
  return std::max(1, static_cast<int>(steps));
}

void Loop::AdvanceTime() {
  double now = engine::Clock::MonotonicSeconds();
  double raw = std::max(0.0, now - _lastClock);
  _lastClock = now;
  // Time over the maximum is dropped, not carried over, as _lastClock has already moved on. With a
  // maximum of 0.1, a 2 s stall counts as 0.1 unscaled, and as 0.05 scaled at a time scale of 0.5.
  double unscaled = std::min(raw, static_cast<double>(Time::_maximumDeltaTime));
  double scaled = unscaled * Time::_timeScale;
  ++Time::_frameCount;
  Time::_unscaledDeltaTime = static_cast<float>(unscaled);
  Time::_deltaTime = static_cast<float>(scaled);
  Time::_time += scaled;
  Time::_unscaledTime += unscaled;
}

void Loop::RunFixedSteps() {
  const double step = Time::_fixedDeltaTime;
  const int maxSteps = MaxFixedStepsPerFrame();
  constexpr double kSlack = 1e-9;
  int steps = 0;
  // The slack covers rounding in the sums. At 1/60 s a frame and a 0.02 s step, the fifth step
  // falls due exactly at frame 6 (0.1 s) and could otherwise slip a frame.
  while (Time::_fixedTime + step <= Time::_time + kSlack) {
    if (steps == maxSteps) {
      // Drop the backlog: fixed time jumps to the last whole step.
      double behind = std::floor((Time::_time + kSlack - Time::_fixedTime) / step);
      Time::_fixedTime += behind * step;
      break;
    }
    Time::_fixedTime += step;
    Time::_inFixedStep = true;
    ForEachScene([](Scene& s) { s.RunStarts(); });
    ForEachScene([](Scene& s) { s.RunFixedUpdate(); });
    RunPhaseCallbacks(LoopPhase::FixedStep);
    Time::_inFixedStep = false;
    ++steps;
  }
  _lastFixedSteps = steps;
}

void Loop::RunFrame() {
  if (_inFrame) {
    Console::Error("Loop::RunFrame was called from inside a frame; ignored");
    return;
  }
  _inFrame = true;
  _phase = LoopPhase::MainThread;
  // Virtual clock: work asked for in earlier frames (file reads, decoding)
  // is finished before this frame starts, so it completes frame-exactly.
  if (_clock == LoopClock::Virtual) MainThreadQueue::WaitForExpected();
  MainThreadQueue::RunPending();
  RunPhaseCallbacks(LoopPhase::MainThread);

  _phase = LoopPhase::Time;
  AdvanceTime();
  RunPhaseCallbacks(LoopPhase::Time);

  _phase = LoopPhase::Layout;
  RunPhaseCallbacks(LoopPhase::Layout);

  _phase = LoopPhase::Events;
  RunPhaseCallbacks(LoopPhase::Events);
  _phase = LoopPhase::Input;
  RunPhaseCallbacks(LoopPhase::Input);

  _phase = LoopPhase::Start;
  ForEachScene([](Scene& s) { s.RunStarts(); });
  RunPhaseCallbacks(LoopPhase::Start);

  _phase = LoopPhase::FixedStep;
  RunFixedSteps();

  _phase = LoopPhase::Update;
  // Starts run again because the fixed steps just before may have created components.
  ForEachScene([](Scene& s) { s.RunStarts(); });
  ForEachScene([](Scene& s) { s.RunUpdate(); });
  RunPhaseCallbacks(LoopPhase::Update);

  _phase = LoopPhase::Routines;
  ForEachScene([](Scene& s) { s.RunRoutines(); });
  RunPhaseCallbacks(LoopPhase::Routines);

  _phase = LoopPhase::Tweens;
  RunPhaseCallbacks(LoopPhase::Tweens);

  _phase = LoopPhase::LateUpdate;
  ForEachScene([](Scene& s) { s.RunLateUpdate(); });
  RunPhaseCallbacks(LoopPhase::LateUpdate);

  _phase = LoopPhase::LateTweens;
  RunPhaseCallbacks(LoopPhase::LateTweens);

  _phase = LoopPhase::Destroy;
  // Comes after the last update and tween phases and before audio and rendering, so those
  // callbacks run once the frame's destroyed objects are flushed.
  ForEachScene([](Scene& s) { s.FlushDestroyed(); });
  RunPhaseCallbacks(LoopPhase::Destroy);

  _phase = LoopPhase::Audio;
  RunPhaseCallbacks(LoopPhase::Audio);
  _phase = LoopPhase::Render;
  RunPhaseCallbacks(LoopPhase::Render);
  _phase = LoopPhase::FrameEnd;
  RunPhaseCallbacks(LoopPhase::FrameEnd);
  _inFrame = false;
}

void Loop::StepFrame(double seconds) {
  // The clock moves before the frame, so AdvanceTime sees this step as the delta. On the real
  // clock `seconds` has no effect.
  if (_clock == LoopClock::Virtual) engine::Clock::AdvanceVirtual(seconds);
  RunFrame();
}

void Loop::StepFrames(int count, double seconds) {
  for (int i = 0; i < count; ++i) StepFrame(seconds);
}

void Loop::SetVirtualFrameStep(double seconds) {
  if (seconds > 0.0) _virtualStep = seconds;
}

// Used while paused: queued work and the Events callbacks still run, but time doesn't advance. The
// first full frame afterwards sees the whole gap, which AdvanceTime caps.
void Loop::RunEventsOnly() {
  MainThreadQueue::RunPending();
  RunPhaseCallbacks(LoopPhase::Events);
}

void Loop::Pace(double frameStartClock) {
  int fps = Application::TargetFrameRate();
  if (fps <= 0) return;
  double budget = 1.0 / fps;
  double elapsed = engine::Clock::MonotonicSeconds() - frameStartClock;
  // At 60 fps the budget is about 16.7 ms, so a 5 ms frame sleeps about 11.7 ms. A frame over
  // budget doesn't shorten the next one.
  if (elapsed < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - elapsed));
}

int Loop::Run(std::optional<int64_t> maxFrames) {
  int64_t frames = 0;
  while (!Application::IsQuitRequested() && (!maxFrames || frames < *maxFrames)) {
    // Virtual runs skip both the pause check and the pacing, so a frame limit is reached even
    // while paused.
    if (_clock == LoopClock::Virtual) {
      StepFrame(_virtualStep);
      ++frames;
      continue;
    }
    double start = engine::Clock::MonotonicSeconds();
    if (Application::IsPaused() && !Application::RunInBackground()) {
      RunEventsOnly();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Paused rounds don't count towards maxFrames.
      continue;
    }
    RunFrame();
    ++frames;
    Pace(start);
  }
  // Reached with a limit of 0 too: no frame runs, but the quit notices still go out.
  Application::NotifyQuit();
  return 0;
}

}  // namespace engine
