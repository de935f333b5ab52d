/*
 * Turns the events of an input source into touches, mouse buttons and keys that hold still for a
 * frame. Update drops what ended, takes over the events put off last frame, polls the source, and
 * passes each event to Apply, which changes the finger, button and key state or puts the event off
 * again. The public touch list is then rebuilt from the fingers. All state is static and shared,
 * and the Down and Up flags last until the next Update, so it should run once per frame, before
 * game code reads input.
 */
#include "engine/Input/Input.h"

#include <algorithm>
#include <climits>

#include "engine/Input/NullInputSource.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Input/SdlInputSource.h"
#include "engine/Runtime/Time.h"

namespace engine {

namespace {
// The source key of the mouse's finger, at the far end of the range to keep it apart from the
// finger ids of a touch source.
constexpr long long kMouseSource = LLONG_MIN;
// Taps closer than this in time and space count as one series (tapCount).
constexpr float kTapSeriesSeconds = 0.5f;
constexpr float kTapSeriesPixels = 40.0f;

// An ended finger stays in the list until the next Update so that its last phase can be read;
// until then the code here must not move it or end it again.
bool IsOver(TouchPhase p) {
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
}  // namespace

// One finger that is down or ended this frame. The source field is the key that the input source's
// events use, while the touch carries the small id that the game sees. frameStart is the position
// at the start of the frame, from which the delta is measured.
struct Input::Finger {
  long long source = 0;
  bool mouse = false;
  bool beganThisFrame = false;
  Vector2 frameStart;
  Touch touch;
};

std::unique_ptr<InputSource> Input::_source;
std::vector<Input::Finger> Input::_fingers;
std::vector<Touch> Input::_touches;
std::vector<InputEvent> Input::_events;
std::vector<InputEvent> Input::_deferred;
std::vector<long long> Input::_ignored;
Loop::Subscription Input::_subscription;

void Input::Attach(Loop& loop) {
  // Assigning the new subscription replaces the one held before, so attaching twice does not leave
  // two.
  _subscription = loop.Subscribe(LoopPhase::Input, [] { Update(); });
}

// Stops the updates but leaves the state as it was: held keys and touches keep reading the same
// until Update or Reset runs.
void Input::Detach() {
  _subscription.Reset();
}

// Creates the null source on first use, so callers can rely on a reference even before any source
// is installed.
InputSource& Input::Source() {
  if (!_source) _source = std::make_unique<NullInputSource>();
  return *_source;
}

void Input::SetSource(std::unique_ptr<InputSource> source) {
  // Reset puts the three switches back to their defaults, so they are saved here and restored:
  // changing the source keeps the game's settings.
  auto multi = _multiTouch;
  auto simulate = _simulateMouse;
  auto asFinger = _mouseAsFinger;
  Reset();
  _multiTouch = multi;
  _simulateMouse = simulate;
  _mouseAsFinger = asFinger;
  _source = source ? std::move(source) : std::make_unique<NullInputSource>();
}

ScriptedInputSource& Input::UseScripted() {
  auto source = std::make_unique<ScriptedInputSource>();
  // The reference is taken before ownership moves to Input; it stays good until the source is
  // replaced or Reset runs.
  ScriptedInputSource& ref = *source;
  SetSource(std::move(source));
  return ref;
}

void Input::UseSdl(Platform& platform) {
  SetSource(std::make_unique<SdlInputSource>(platform));
}

void Input::UseNone() {
  SetSource(nullptr);
}

// Also drops the installed source, so a reference obtained from Source or UseScripted dangles
// afterwards.
void Input::Reset() {
  _source = std::make_unique<NullInputSource>();
  _fingers.clear();
  _touches.clear();
  _events.clear();
  _deferred.clear();
  _ignored.clear();
  _multiTouch = true;
  _simulateMouse = false;
  _mouseAsFinger = true;
  _hasSimulated = false;
  _mousePosition = {};
  std::fill(std::begin(_buttonHeld), std::end(_buttonHeld), false);
  std::fill(std::begin(_buttonDown), std::end(_buttonDown), false);
  std::fill(std::begin(_buttonUp), std::end(_buttonUp), false);
  std::fill(std::begin(_keyHeld), std::end(_keyHeld), false);
  std::fill(std::begin(_keyDown), std::end(_keyDown), false);
  std::fill(std::begin(_keyUp), std::end(_keyUp), false);
  _updatedFrame = 0;
  // Far enough in the past that a first press at time 0 is not counted as part of a series: 0 -
  // (-100) is well over 0.5 seconds.
  _lastTapTime = -100.0f;
  _lastTapCount = 0;
}

// Returns a copy, so changing it does not affect the stored touch.
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= TouchCount()) {
    Touch t;
    t.phase = TouchPhase::Canceled;
    return t;
  }
  return _touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
  return button >= 0 && button < kButtons && _buttonHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kButtons && _buttonDown[button];
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < kButtons && _buttonUp[button];
}

bool Input::GetKey(KeyCode key) {
  int k = static_cast<int>(key);
  // Key value 0 is refused as well as values past the table, so it reads as not pressed; Apply
  // drops the same values.
  return k > 0 && k < kKeys && _keyHeld[k];
}
bool Input::GetKeyDown(KeyCode key) {
  int k = static_cast<int>(key);
  return k > 0 && k < kKeys && _keyDown[k];
}
bool Input::GetKeyUp(KeyCode key) {
  int k = static_cast<int>(key);
  return k > 0 && k < kKeys && _keyUp[k];
}
// Mouse buttons count as keys here and in AnyKeyDown.
bool Input::AnyKey() {
  for (bool held : _keyHeld)
    if (held) return true;
  for (bool held : _buttonHeld)
    if (held) return true;
  return false;
}
bool Input::AnyKeyDown() {
  for (bool down : _keyDown)
    if (down) return true;
  for (bool down : _buttonDown)
    if (down) return true;
  return false;
}

// With ids 0 and 2 taken the result is 1. The mouse's finger is skipped because it has its own
// fixed id. A finger that ended this frame still holds its id until the next Update removes it.
int Input::FreeFingerId() {
  for (int id = 0;; ++id) {
    bool used = false;
    for (const Finger& f : _fingers) used = used || (!f.mouse && f.touch.fingerId == id);
    if (!used) return id;
  }
}

void Input::Update() {
  _updatedFrame = Time::FrameCount();
  // Fingers that ended last frame are gone now.
  _fingers.erase(
      std::remove_if(_fingers.begin(), _fingers.end(), [](const Finger& f) { return IsOver(f.touch.phase); }),
      _fingers.end());
  std::fill(std::begin(_buttonDown), std::end(_buttonDown), false);
  std::fill(std::begin(_buttonUp), std::end(_buttonUp), false);
  std::fill(std::begin(_keyDown), std::end(_keyDown), false);
  std::fill(std::begin(_keyUp), std::end(_keyUp), false);
  for (Finger& f : _fingers) {
    // Taken before any event is applied, so several moves in one frame add up: a finger at x = 10
    // that moves to 12 and then 15 reports a delta of 5.
    f.frameStart = f.touch.position;
    f.beganThisFrame = false;
  }

  // After the clear and swap the put-off events are in _events and _deferred is empty. Apply can
  // then add to _deferred while the loop walks _events, without disturbing the loop.
  _events.clear();
  _events.swap(_deferred);  // what had to wait for this frame comes first
  Source().Poll(_events);
  for (const InputEvent& e : _events) Apply(e, _deferred);

  // Touches follow the order of the fingers, oldest first, so an index can shift when an earlier
  // finger goes; the finger id is what follows a touch between frames.
  _touches.clear();
  for (Finger& f : _fingers) {
    Touch& t = f.touch;
    if (f.beganThisFrame) {
      if (!IsOver(t.phase)) t.phase = TouchPhase::Began;
      // A finger that goes down and moves in the same frame reports its latest position but no
      // delta.
      t.deltaPosition = {};
    } else {
      t.deltaPosition = t.position - f.frameStart;
      if (!IsOver(t.phase))
        t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    _touches.push_back(t);
  }
}

// Applies one event or puts it off to the next frame. Down, up and down again of one finger in a
// single frame spread over three: the first down applies and the rest wait; next frame the up
// applies and the second down waits again; the frame after that it begins a new touch.
void Input::Apply(const InputEvent& e, std::vector<InputEvent>& deferred) {
  // Once one event of a finger (or button, or key) waits for the next frame,
  // every later one of it waits too, so their order is kept.
  auto waiting = [&](auto&& same) { return std::any_of(deferred.begin(), deferred.end(), same); };
  switch (e.kind) {
    case InputEvent::Kind::FingerDown:
    case InputEvent::Kind::FingerMove:
    case InputEvent::Kind::FingerUp:
    case InputEvent::Kind::FingerCancel: {
      // The range test relies on the finger kinds standing together in the enum, from FingerDown
      // to FingerCancel.
      if (waiting([&](const InputEvent& d) {
            return d.finger == e.finger && d.kind >= InputEvent::Kind::FingerDown &&
                   d.kind <= InputEvent::Kind::FingerCancel;
          })) {
        deferred.push_back(e);
        return;
      }
      if (e.kind == InputEvent::Kind::FingerDown) {
        bool added = FingerDown(e.finger, false, e.position, e, deferred);
        // The first finger accepted takes over button 0, unless a mouse already holds it. Later
        // fingers leave the mouse alone until this one lifts.
        if (added && _simulateMouse && !_hasSimulated && !_buttonHeld[0]) {
          _hasSimulated = true;
          _simulatedFinger = e.finger;
          _mousePosition = e.position;
          _buttonHeld[0] = true;
          _buttonDown[0] = true;
        }
      } else if (e.kind == InputEvent::Kind::FingerMove) {
        FingerMove(e.finger, e.position);
        if (_hasSimulated && _simulatedFinger == e.finger) _mousePosition = e.position;
      } else {
        // A finger refused while multi-touch is off has no entry, so it does not count as begun
        // this frame and its lift goes on to FingerEnd, which forgets it.
        if (BeganThisFrame(e.finger)) {
          // Down and up within one frame: the press is seen now, the lift next frame.
          deferred.push_back(e);
          return;
        }
        FingerEnd(e.finger, e.position,
                  e.kind == InputEvent::Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled);
        if (_hasSimulated && _simulatedFinger == e.finger) {
          _hasSimulated = false;
          _mousePosition = e.position;
          // The button may have been released by a real mouse event in the meantime; the test
          // avoids reporting a second Up.
          if (_buttonHeld[0]) {
            _buttonHeld[0] = false;
            _buttonUp[0] = true;
          }
        }
      }
      return;
    }
    case InputEvent::Kind::MouseMove:
      _mousePosition = e.position;
      // Does nothing while the left button is up, since the mouse has a finger only between press
      // and release.
      if (_mouseAsFinger) FingerMove(kMouseSource, e.position);
      return;
    case InputEvent::Kind::MouseDown:
    case InputEvent::Kind::MouseUp:
      // Only events of the same button wait for each other, so a put-off left release does not
      // hold back the right button.
      if (waiting([&](const InputEvent& d) {
            return d.button == e.button &&
                   (d.kind == InputEvent::Kind::MouseDown || d.kind == InputEvent::Kind::MouseUp);
          })) {
        deferred.push_back(e);
        return;
      }
      MouseButton(e.button, e.kind == InputEvent::Kind::MouseDown, e.position, e, deferred);
      return;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: {
      int k = static_cast<int>(e.key);
      // Keeps the key usable as an index into the key tables below.
      if (k <= 0 || k >= kKeys) return;
      if (waiting([&](const InputEvent& d) {
            return d.key == e.key &&
                   (d.kind == InputEvent::Kind::KeyDown || d.kind == InputEvent::Kind::KeyUp);
          })) {
        deferred.push_back(e);
        return;
      }
      if (e.kind == InputEvent::Kind::KeyDown) {
        if (_keyHeld[k]) return;  // repeat
        if (_keyUp[k]) {          // released earlier this frame: pressed again next frame
          deferred.push_back(e);
          return;
        }
        _keyHeld[k] = true;
        // A release later in this frame clears the held flag but leaves this one, so a quick key
        // press reads both Down and Up.
        _keyDown[k] = true;
      } else if (_keyHeld[k]) {
        _keyHeld[k] = false;
        _keyUp[k] = true;
      }
      return;
    }
  }
}

// Handles a press or release that Apply found free to go ahead. Repeated downs and ups without a
// matching down change only the mouse position.
void Input::MouseButton(int button, bool down, Vector2 position, const InputEvent& e,
                        std::vector<InputEvent>& deferred) {
  if (button < 0 || button >= kButtons) return;
  _mousePosition = position;
  if (down) {
    if (_buttonHeld[button]) return;
    // Released earlier this frame: a new press now would set held again beside the Up flag, so it
    // waits a frame.
    if (_buttonUp[button]) {
      deferred.push_back(e);
      return;
    }
    _buttonHeld[button] = true;
    _buttonDown[button] = true;
    if (button == 0 && _mouseAsFinger) FingerDown(kMouseSource, true, position, e, deferred);
  } else {
    if (!_buttonHeld[button]) return;
    // Other buttons skip this wait and can read Down and Up in one frame. The left one waits so
    // that the button and its finger change together.
    if (button == 0 && _mouseAsFinger && BeganThisFrame(kMouseSource)) {
      // The mouse's finger went down this frame: it lifts, with the button, next frame.
      deferred.push_back(e);
      return;
    }
    _buttonHeld[button] = false;
    _buttonUp[button] = true;
    if (button == 0 && _mouseAsFinger) FingerEnd(kMouseSource, position, TouchPhase::Ended);
  }
}

// Adds a finger unless it is already known, refused, or has to wait; the result tells Apply
// whether it may start simulating the mouse with it.
bool Input::FingerDown(long long source, bool mouse, Vector2 position, const InputEvent& e,
                       std::vector<InputEvent>& deferred) {
  for (Finger& f : _fingers) {
    if (f.source != source) continue;
    if (IsOver(f.touch.phase)) {
      // Lifted earlier this frame: the new press is seen next frame.
      deferred.push_back(e);
      return false;
    }
    f.touch.position = position;  // a second down without an up: a move
    return false;
  }
  if (!mouse && !_multiTouch) {
    // The mouse's finger does not count as the first one, and it is not refused either, so with
    // multi-touch off one real finger and the mouse can be down together.
    bool other = std::any_of(_fingers.begin(), _fingers.end(), [](const Finger& f) { return !f.mouse; });
    if (other) {
      if (std::find(_ignored.begin(), _ignored.end(), source) == _ignored.end()) _ignored.push_back(source);
      return false;
    }
  }
  // A refused finger stays refused until its own lift, even when the first finger has gone or
  // multi-touch has been switched on since.
  if (std::find(_ignored.begin(), _ignored.end(), source) != _ignored.end()) return false;
  Finger f;
  f.source = source;
  f.mouse = mouse;
  f.beganThisFrame = true;
  f.frameStart = position;
  f.touch.fingerId = mouse ? Touch::kMouseFingerId : FreeFingerId();
  f.touch.position = position;
  f.touch.phase = TouchPhase::Began;
  float now = Time::UnscaledTime();
  // Measured from the last lift to this press. A lift at 10.0 s at (100, 100) and a press at 10.3
  // s at (130, 120) give 900 + 400 = 1300, within 40 * 40 = 1600, so the count goes up by one. At
  // (130, 130) it is 1800 and the count starts again at 1.
  bool series = now - _lastTapTime <= kTapSeriesSeconds &&
                (position - _lastTapPosition).SqrMagnitude() <= kTapSeriesPixels * kTapSeriesPixels;
  f.touch.tapCount = series ? _lastTapCount + 1 : 1;
  _fingers.push_back(f);
  return true;
}

// Tells Apply and MouseButton to hold back a lift, so that the game gets one frame in which the
// touch reads Began.
bool Input::BeganThisFrame(long long source) {
  return std::any_of(_fingers.begin(), _fingers.end(), [source](const Finger& f) {
    return f.source == source && f.beganThisFrame && !IsOver(f.touch.phase);
  });
}

void Input::FingerMove(long long source, Vector2 position) {
  for (Finger& f : _fingers) {
    if (f.source == source && !IsOver(f.touch.phase)) f.touch.position = position;
  }
}

// Ends the finger with the given phase; a source with no finger down is ignored.
void Input::FingerEnd(long long source, Vector2 position, TouchPhase phase) {
  auto ignored = std::find(_ignored.begin(), _ignored.end(), source);
  // The lift of a refused finger only removes it from the list, which lets its next press be
  // accepted.
  if (ignored != _ignored.end()) {
    _ignored.erase(ignored);
    return;
  }
  for (Finger& f : _fingers) {
    if (f.source != source || IsOver(f.touch.phase)) continue;
    f.touch.position = position;
    f.touch.phase = phase;
    // A cancelled touch is not a tap, so it leaves the series as it was.
    if (phase == TouchPhase::Ended) {
      _lastTapTime = Time::UnscaledTime();
      _lastTapPosition = position;
      _lastTapCount = f.touch.tapCount;
    }
    return;
  }
}

}  // namespace engine
