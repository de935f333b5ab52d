/*
 * Combines a list of lock owners with a small state machine for one pointer. The UI event system
 * is enabled only while the list is empty, and IsPressed is false while it is not, so a lock taken
 * during a press reads as a release in PointerPhase. The phase advances only when someone asks for
 * it, and callers in the same frame share one answer.
 */
#include "Main/Managers/InputManager/BaseInputManager.h"

#include <algorithm>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Core/TypeNames.h"
#include "engine/Input/Input.h"
#include "engine/Runtime/Time.h"

namespace game {

BaseInputManager::BaseInputManager() : _eventSystem(engine::EventSystem::Current()) {
  engine::Input::SetMultiTouchEnabled(true);
  engine::Input::SetSimulateMouseWithTouches(false);
}

void BaseInputManager::LockTouches(std::type_index owner) {
  // One entry per owner means that nested locks by the same class all end at its first unlock.
  if (std::find(_lockedTouches.begin(), _lockedTouches.end(), owner) == _lockedTouches.end())
    _lockedTouches.push_back(owner);
  if (engine::EventSystem* eventSystem = _eventSystem.Get()) eventSystem->SetEnabled(_lockedTouches.empty());
  Log::Info(Channel::UI,
            "Lock touches " + engine::TypeNames::Simple(owner) + " " + std::to_string(_lockedTouches.size()));
}

void BaseInputManager::UnlockTouches(std::type_index owner) {
  auto it = std::find(_lockedTouches.begin(), _lockedTouches.end(), owner);
  if (it != _lockedTouches.end()) _lockedTouches.erase(it);
  // If two owners hold locks, removing one leaves the event system off. The weak reference may be
  // empty, in which case only the list changes.
  if (engine::EventSystem* eventSystem = _eventSystem.Get()) eventSystem->SetEnabled(_lockedTouches.empty());
  Log::Info(Channel::UI, "unlock touches " + engine::TypeNames::Simple(owner) + " " +
                             std::to_string(_lockedTouches.size()));
}

bool BaseInputManager::IsActive() const {
  return _lockedTouches.empty();
}

bool BaseInputManager::IsPressed() const {
  return (engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0)) && IsActive();
}

engine::TouchPhase BaseInputManager::PointerPhase() {
  using engine::TouchPhase;
  // Returns before the lock check and the frame bookkeeping, so locks do not affect an overridden
  // phase and _touch stays as it was.
  if (_isOverridePosition) return _overrideTouch;
  const int64_t frame = engine::Time::FrameCount();
  // Without this check a second call in the same frame would turn Began into Moved.
  if (_revision != frame) {
    _revision = frame;
    if (IsPressed()) {
      // Read every frame, a press held in frames 10 to 12 gives Began, Moved, Moved, then Ended in
      // 13 and Canceled from 14. The starting value Canceled keeps an idle pointer from reporting
      // Ended.
      _touch =
          _touch == TouchPhase::Began || _touch == TouchPhase::Moved ? TouchPhase::Moved : TouchPhase::Began;
    } else {
      _touch = _touch == TouchPhase::Ended || _touch == TouchPhase::Canceled ? TouchPhase::Canceled
                                                                             : TouchPhase::Ended;
    }
  }
  return _touch;
}

bool BaseInputManager::IsPressedTouch() {
  const engine::TouchPhase phase = PointerPhase();
  // Stationary can come only from the override, since PointerPhase itself never produces it.
  return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
         phase == engine::TouchPhase::Stationary;
}

engine::Vector3 BaseInputManager::ScreenPosition() const {
  return _isOverridePosition ? _overridePosition : engine::Input::MousePosition();
}

}  // namespace game
