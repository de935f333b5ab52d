#pragma once
// engine::Input: touches, mouse and keys as the game reads them in the
// current frame. The state changes once per frame, in the loop's input phase
// (Attach), from the events of the installed input source; it holds still
// for the rest of the frame.
//
// Frame rules for fingers:
//  - a finger reads Began on the first frame it is down, then Moved (it moved
//    since the previous frame) or Stationary;
//  - it reads Ended on the frame it lifts (Canceled when the system took it
//    away) and is gone from the next frame on;
//  - a press and release within one frame reads Began this frame and Ended
//    the next (a quick tap is a press and then a release);
//  - a finger that ended and is pressed again in the same frame reads Ended
//    this frame and Began the next.
// Finger ids are small numbers, the lowest free one for each new finger. The
// mouse's left button acts as a finger with Touch::kMouseFingerId (unless
// SetMouseActsAsFinger(false)), so code that reads touches also works with a
// mouse, and the UI event system sees the mouse through the same touch.
// With multi-touch off only the first finger is reported until it lifts.
// Mouse buttons and keys: Down on the frame they are pressed, Up on the frame
// they are released, held in between; a press and release within one frame
// reads Down and Up and not held, except the left button while the mouse
// acts as a finger: like the finger it reads Down, then Up the next frame.
#include <memory>
#include <vector>

#include "engine/Input/InputSource.h"
#include "engine/Input/KeyCode.h"
#include "engine/Input/Touch.h"
#include "engine/Math/Vector3.h"
#include "engine/Runtime/Loop.h"

namespace engine {

class ScriptedInputSource;
class Platform;

class Input {
 public:
  // Runs Update in the loop's input phase (replaces an earlier attachment).
  static void Attach(Loop& loop);
  static void Detach();
  // One input frame: forget ended fingers and last frame's presses, read the
  // source's events, work out the phases.
  static void Update();
  // The number of the engine frame of the last Update (0 before any).
  static int64_t UpdatedFrame() { return _updatedFrame; }

  // Installs a source (null installs the null source); the state is reset.
  static void SetSource(std::unique_ptr<InputSource> source);
  static InputSource& Source();
  // Installs a new scripted source and returns it.
  static ScriptedInputSource& UseScripted();
  // The SDL window's events (the platform's event hook).
  static void UseSdl(Platform& platform);
  static void UseNone();
  // Back to the start: null source, no fingers, no keys, default switches.
  static void Reset();

  // --- Touches ---
  static int TouchCount() { return static_cast<int>(_touches.size()); }
  // Index 0 .. TouchCount() - 1; outside that a touch in the Canceled phase.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches() { return _touches; }
  static bool TouchSupported() { return Source().TouchSupported(); }
  static bool MultiTouchEnabled() { return _multiTouch; }
  static void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }
  // The first real finger also drives mouse button 0 and the mouse position.
  static bool SimulateMouseWithTouches() { return _simulateMouse; }
  static void SetSimulateMouseWithTouches(bool simulate) { _simulateMouse = simulate; }
  static bool MouseActsAsFinger() { return _mouseAsFinger; }
  static void SetMouseActsAsFinger(bool value) { _mouseAsFinger = value; }

  // --- Mouse ---
  static bool MousePresent() { return Source().MousePresent(); }
  // Screen pixels from the bottom-left, z = 0.
  static Vector3 MousePosition() { return {_mousePosition.x, _mousePosition.y, 0.0f}; }
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // --- Keys ---
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();

 private:
  struct Finger;
  static void Apply(const InputEvent& e, std::vector<InputEvent>& deferred);
  // True when a new finger was added.
  static bool FingerDown(long long source, bool mouse, Vector2 position, const InputEvent& e,
                         std::vector<InputEvent>& deferred);
  // The source's finger went down this frame and is still down.
  static bool BeganThisFrame(long long source);
  static void FingerMove(long long source, Vector2 position);
  static void FingerEnd(long long source, Vector2 position, TouchPhase phase);
  static void MouseButton(int button, bool down, Vector2 position, const InputEvent& e,
                          std::vector<InputEvent>& deferred);
  static int FreeFingerId();

  static constexpr int kButtons = 3;
  static constexpr int kKeys = static_cast<int>(KeyCode::Count);

  static std::unique_ptr<InputSource> _source;
  static std::vector<Finger> _fingers;
  static std::vector<Touch> _touches;
  static std::vector<InputEvent> _events;
  static std::vector<InputEvent> _deferred;
  static std::vector<long long> _ignored;  // fingers refused while multi-touch is off
  static Loop::Subscription _subscription;
  static inline bool _multiTouch = true;
  static inline bool _simulateMouse = false;
  static inline bool _mouseAsFinger = true;
  static inline bool _hasSimulated = false;
  static inline long long _simulatedFinger = 0;
  static inline Vector2 _mousePosition;
  static inline bool _buttonHeld[kButtons] = {};
  static inline bool _buttonDown[kButtons] = {};
  static inline bool _buttonUp[kButtons] = {};
  static inline bool _keyHeld[kKeys] = {};
  static inline bool _keyDown[kKeys] = {};
  static inline bool _keyUp[kKeys] = {};
  static inline int64_t _updatedFrame = 0;
  // Tap counting: where and when the last finger lifted.
  static inline Vector2 _lastTapPosition;
  static inline float _lastTapTime = -100.0f;
  static inline int _lastTapCount = 0;
};

}  // namespace engine
