/*
 * Turns a list of timed taps into finger events, one step per Events phase of the loop. Each step
 * first lifts the finger left down by the previous one, then presses at most one tap that has come
 * due. The index of the next tap only moves forward, so it relies on the list being sorted once at
 * construction.
 */
#include "engine/Input/TapScript.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Core/Console.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransformUtility.h"

namespace engine {

namespace {
constexpr long long kFinger = 0;
}

// An empty list leaves the current input source alone and subscribes to nothing.
TapScript::TapScript(Loop& loop, std::vector<ScriptedTap> taps) : _taps(std::move(taps)) {
  if (_taps.empty()) return;
  // Made in time order whatever order they were given in; equal times keep theirs.
  std::stable_sort(_taps.begin(), _taps.end(),
                   [](const ScriptedTap& a, const ScriptedTap& b) { return a.seconds < b.seconds; });
  Input::UseScripted();
  _subscription = loop.Subscribe(LoopPhase::Events, [this] { OnEvents(); });
}

// Looked up on every use because another source may have been installed since construction; in
// that case a scripted one is installed again.
ScriptedInputSource& TapScript::Source() {
  if (auto* scripted = dynamic_cast<ScriptedInputSource*>(&Input::Source())) return *scripted;
  return Input::UseScripted();
}

bool TapScript::ScreenPoint(const GameObject& object, Vector2& point) {
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre even when the
    // rectangle is rotated.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    Canvas* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
    const Camera* camera = root != nullptr ? root->RenderCamera() : nullptr;
    point = RectTransformUtility::WorldToScreenPoint(camera, centre);
    return true;
  }
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return false;
  const Vector3 screen = camera->WorldToScreenPoint(object.GetTransform()->Position());
  point = {screen.x, screen.y};
  return true;
}

void TapScript::OnEvents() {
  // The release comes before the next press because both use the same finger. Two taps due at 1.0
  // therefore overlap by a frame: the second goes down in the step that lifts the first.
  if (_pressed) {
    Source().Release(kFinger);
    _pressed = false;
    ++_made;
  }
  if (_next >= _taps.size() || Time::GameTimeAsDouble() < _taps[_next].seconds) return;
  // The index advances before the object is looked up, so a tap that fails is not tried again; it
  // is not counted in _made either.
  const ScriptedTap tap = _taps[_next++];
  GameObject* object = GameObject::Find(tap.path);
  Vector2 point;
  if (object == nullptr || !object->ActiveInHierarchy()) {
    Console::Error("Tap at " + std::to_string(tap.seconds) + " s: no active scene object at " + tap.path);
    return;
  }
  if (!ScreenPoint(*object, point)) {
    Console::Error("Tap at " + std::to_string(tap.seconds) + " s: no camera sees " + tap.path);
    return;
  }
  Source().Press(kFinger, point);
  _pressed = true;
}

}  // namespace engine
