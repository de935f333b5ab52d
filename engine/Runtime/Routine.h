#pragma once
// engine::Routine: a step routine written as a C++20 coroutine that yields
// wait instructions (engine::Wait). A component runs one with StartRoutine;
// its runner (RoutineRunner) advances it once per frame after Update:
//
//   engine::Routine Door::Open() {
//     co_yield engine::Wait::Seconds(0.5f);           // scaled game time
//     co_yield engine::Wait::UnscaledSeconds(1.0f);   // ignores the time scale
//     co_yield engine::Wait::Until([this] { return _ready; });
//     co_yield engine::Wait::NextFrame();             // also: co_yield nullptr;
//     co_yield Fade();                                // nested: runs to its end first
//   }
//   _handle = StartRoutine(Open());
//
// How the runner reads each instruction:
//   NextFrame          resumes in the next frame's routine phase.
//   Seconds(s)         resumes in the first later frame whose scaled game time
//                      is at least the time of the yield + s.
//   UnscaledSeconds(s) the same on unscaled time.
//   Until(f) / While(f) checked in every later frame's routine phase;
//                      resumes in the first one where f() is true / false.
//   a Routine          (moved in, or Wait::For(routine&) for one owned by
//                      someone else): the runner advances the nested routine
//                      at once and from then on instead of the outer one,
//                      honouring its waits; when it ends, the outer routine
//                      resumes at once, in the same phase.
// A routine never resumes twice in one frame. The first step runs inside
// StartRoutine. A routine that throws is logged and stopped.
//
// By hand: MoveNext() runs the routine to its next yield (or its end) and
// returns whether it yielded; Current() is what it yielded last. Nothing is
// interpreted (a nested routine is not run, a wait is not waited for).
//
// Coroutine frames are owned by their Routine object (move-only); destroying
// it (or stopping its entry in a runner) frees the frame and every nested
// routine that it owns, wherever they are suspended. Write routines as member
// functions or free functions taking their arguments by value: a lambda
// coroutine's captures die with the lambda object, not with the frame.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutinePromise;
class Wait;

class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Holds a coroutine (finished or not).
  bool Valid() const { return static_cast<bool>(_handle); }
  explicit operator bool() const { return Valid(); }
  // Ran to its end (an empty routine counts as done).
  bool Done() const { return !_handle || _handle.done(); }
  // Runs to the next yield; false once the routine has ended. Rethrows what
  // the routine threw (the routine is then done).
  bool MoveNext();
  // What the routine yielded last (NextFrame before the first step and
  // after the end).
  const Wait& Current() const;
  Wait& CurrentMutable();
  // Frees the coroutine frame.
  void Reset();

 private:
  Handle _handle;
};

enum class WaitKind : uint8_t { NextFrame, Seconds, UnscaledSeconds, Until, While, Nested };

class Wait {
 public:
  Wait() = default;
  static Wait NextFrame() { return Wait(); }
  static Wait Seconds(float seconds) { return Wait(WaitKind::Seconds, seconds); }
  static Wait UnscaledSeconds(float seconds) { return Wait(WaitKind::UnscaledSeconds, seconds); }
  static Wait Until(std::function<bool()> condition) { return Wait(WaitKind::Until, std::move(condition)); }
  static Wait While(std::function<bool()> condition) { return Wait(WaitKind::While, std::move(condition)); }
  // A nested routine that the wait owns.
  static Wait For(Routine&& routine) {
    Wait w;
    w._kind = WaitKind::Nested;
    w._owned = std::move(routine);
    return w;
  }
  // A nested routine owned elsewhere; it must outlive the wait.
  static Wait For(Routine& routine) {
    Wait w;
    w._kind = WaitKind::Nested;
    w._external = &routine;
    return w;
  }

  WaitKind Kind() const { return _kind; }
  float Duration() const { return _seconds; }
  // Until/While: the condition (may be empty, which counts as false).
  const std::function<bool()>& Condition() const { return _condition; }
  // Nested: the routine (owned or not); null for other kinds.
  Routine* Nested() { return _kind != WaitKind::Nested ? nullptr : (_external ? _external : &_owned); }
  const Routine* Nested() const {
    return _kind != WaitKind::Nested ? nullptr : (_external ? _external : &_owned);
  }

 private:
  Wait(WaitKind kind, float seconds) : _kind(kind), _seconds(seconds) {}
  Wait(WaitKind kind, std::function<bool()> condition) : _kind(kind), _condition(std::move(condition)) {}

  WaitKind _kind = WaitKind::NextFrame;
  float _seconds = 0.0f;
  std::function<bool()> _condition;
  Routine _owned;
  Routine* _external = nullptr;
};

class RoutinePromise {
 public:
  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always yield_value(Wait wait) {
    _current = std::move(wait);
    return {};
  }
  std::suspend_always yield_value(Routine&& nested) {
    _current = Wait::For(std::move(nested));
    return {};
  }
  std::suspend_always yield_value(std::nullptr_t) {
    _current = Wait::NextFrame();
    return {};
  }
  void return_void() { _current = Wait(); }
  void unhandled_exception() {
    _exception = std::current_exception();
    _current = Wait();
  }

  Wait& Current() { return _current; }
  std::exception_ptr TakeException() { return std::exchange(_exception, nullptr); }

 private:
  Wait _current;
  std::exception_ptr _exception;
};

// Identifies a routine started on a runner; empty by default.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

inline bool Routine::MoveNext() {
  if (!_handle || _handle.done()) return false;
  _handle.resume();
  if (auto e = _handle.promise().TakeException()) std::rethrow_exception(e);
  return !_handle.done();
}

inline const Wait& Routine::Current() const {
  static const Wait kNone;
  return _handle ? _handle.promise().Current() : kNone;
}

inline Wait& Routine::CurrentMutable() {
  static Wait none;
  if (!_handle) {
    none = Wait();
    return none;
  }
  return _handle.promise().Current();
}

inline void Routine::Reset() {
  if (_handle) {
    _handle.destroy();
    _handle = nullptr;
  }
}

}  // namespace engine
