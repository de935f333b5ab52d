/*
 * Builds raw events in code and holds them in one queue until Poll hands them over in call order.
 * Finger presses and moves also feed a small table of last positions, which Cancel and the Release
 * without a position read back. Entries in that table outlive the release, Poll and Clear.
 */
#include "engine/Input/ScriptedInputSource.h"

namespace engine {

namespace {
InputEvent Finger(InputEvent::Kind kind, long long finger, Vector2 position) {
  InputEvent e;
  e.kind = kind;
  e.finger = finger;
  e.position = position;
  return e;
}
}  // namespace

// A finger that was never pressed has no entry and gets a value-initialized Vector2.
Vector2 ScriptedInputSource::LastPosition(long long finger) const {
  for (const Known& k : _positions)
    if (k.finger == finger) return k.position;
  return {};
}

// An existing entry is updated in place, so an id has at most one and LastPosition can stop at its
// first match.
void ScriptedInputSource::Press(long long finger, Vector2 position) {
  _pending.push_back(Finger(InputEvent::Kind::FingerDown, finger, position));
  for (Known& k : _positions) {
    if (k.finger == finger) {
      k.position = position;
      return;
    }
  }
  _positions.push_back({finger, position});
}

// A move of a finger that was never pressed is still queued, but its position is not remembered.
void ScriptedInputSource::Move(long long finger, Vector2 position) {
  _pending.push_back(Finger(InputEvent::Kind::FingerMove, finger, position));
  for (Known& k : _positions)
    if (k.finger == finger) k.position = position;
}

void ScriptedInputSource::Release(long long finger) {
  Release(finger, LastPosition(finger));
}

void ScriptedInputSource::Release(long long finger, Vector2 position) {
  _pending.push_back(Finger(InputEvent::Kind::FingerUp, finger, position));
}

void ScriptedInputSource::Cancel(long long finger) {
  _pending.push_back(Finger(InputEvent::Kind::FingerCancel, finger, LastPosition(finger)));
}

void ScriptedInputSource::Tap(Vector2 position, long long finger) {
  Press(finger, position);
  Release(finger, position);
}

void ScriptedInputSource::MouseMove(Vector2 position) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseMove;
  e.position = position;
  _pending.push_back(e);
}

void ScriptedInputSource::MouseDown(Vector2 position, int button) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseDown;
  e.position = position;
  e.button = button;
  _pending.push_back(e);
}

void ScriptedInputSource::MouseUp(Vector2 position, int button) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseUp;
  e.position = position;
  e.button = button;
  _pending.push_back(e);
}

void ScriptedInputSource::KeyDown(KeyCode key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyDown;
  e.key = key;
  _pending.push_back(e);
}

void ScriptedInputSource::KeyUp(KeyCode key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyUp;
  e.key = key;
  _pending.push_back(e);
}

void ScriptedInputSource::KeyPress(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

// Appends, so events already in the caller's vector stay in front; clearing afterwards keeps an
// event from being delivered twice.
void ScriptedInputSource::Poll(std::vector<InputEvent>& out) {
  out.insert(out.end(), _pending.begin(), _pending.end());
  _pending.clear();
}

}  // namespace engine
