#pragma once
// Taps scene objects by path at given times of the frame clock, through a
// scripted input source, as a finger would: the finger goes down on the
// object's screen point in one frame and comes up in the next, so the UI
// event system, a dimmer over the object or locked input decide what the tap
// reaches. The app drives it from --tap; checks use it the same way.
//
//   engine::TapScript taps(loop, {{"CanvasUI/WindowLayer/Exit(Clone)/No", 8.0}});
//
// The time is the loop's scaled game time (engine::Time::GameTimeAsDouble).
// Taps are made in time order, whatever order they are given in (taps of
// equal times in the order given).
// A path that finds no active object at its time is logged as an error and
// dropped. Creating a script with taps installs a new scripted input source.
#include <vector>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Input/ScriptedTap.h"
#include "engine/Math/Vector2.h"
#include "engine/Runtime/Loop.h"

namespace engine {

class GameObject;

class TapScript {
 public:
  TapScript(Loop& loop, std::vector<ScriptedTap> taps);
  TapScript(const TapScript&) = delete;
  TapScript& operator=(const TapScript&) = delete;

  // Taps not yet made (or still holding their finger down).
  size_t Pending() const { return _taps.size() - _next + (_pressed ? 1 : 0); }
  int Made() const { return _made; }

  // Where a finger taps the object: the centre of its rectangle through its
  // canvas's camera for UI elements, else its position through the main
  // camera. False when there is no camera to see a world object.
  static bool ScreenPoint(const GameObject& object, Vector2& point);

 private:
  void OnEvents();
  static ScriptedInputSource& Source();

  std::vector<ScriptedTap> _taps;
  size_t _next = 0;
  bool _pressed = false;
  int _made = 0;
  Loop::Subscription _subscription;
};

}  // namespace engine
