#pragma once
// An input source driven by code: tests, the input recorder's replay and the
// play bot queue presses, moves and releases, which engine::Input reads at
// the next frame's input phase, all in one frame, in the order given.
//
//   auto& script = engine::Input::UseScripted();
//   script.Press(0, {100, 200});        // finger 0 down: Began next frame
//   loop.StepFrame(1 / 60.0);
//   script.Move(0, {140, 200});         // Moved
//   loop.StepFrame(1 / 60.0);
//   script.Release(0);                  // Ended, then gone
//   script.Tap({300, 300});             // press and release in one frame: Began, then Ended next frame
//
// Finger numbers here are the source's own; engine::Input maps them to the
// small finger ids the game sees (the lowest free one).
#include <vector>

#include "engine/Input/InputSource.h"

namespace engine {

class ScriptedInputSource final : public InputSource {
 public:
  void Press(long long finger, Vector2 position);
  void Move(long long finger, Vector2 position);
  // At the finger's last position.
  void Release(long long finger);
  void Release(long long finger, Vector2 position);
  void Cancel(long long finger);
  // Press and release of one finger within the same frame.
  void Tap(Vector2 position, long long finger = 0);

  void MouseMove(Vector2 position);
  void MouseDown(Vector2 position, int button = 0);
  void MouseUp(Vector2 position, int button = 0);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Down and up within one frame.
  void KeyPress(KeyCode key);

  // Events not yet read.
  size_t Pending() const { return _pending.size(); }
  void Clear() { _pending.clear(); }

  void Poll(std::vector<InputEvent>& out) override;
  std::string_view Kind() const override { return "scripted"; }
  bool MousePresent() const override { return true; }

 private:
  Vector2 LastPosition(long long finger) const;
  std::vector<InputEvent> _pending;
  struct Known {
    long long finger;
    Vector2 position;
  };
  std::vector<Known> _positions;
};

}  // namespace engine
