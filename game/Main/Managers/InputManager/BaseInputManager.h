#pragma once
// The lock on all touch input and the single-pointer state, under the touch
// input service.
//
// Code that must keep the player from tapping locks with its own class and
// unlocks with the same class; each class counts once however often it
// locks. While any class holds a lock the UI event system is off and the
// game's own touch handling stops:
//
//   _inputManager->LockTouches(typeid(*this));
//   ...
//   _inputManager->UnlockTouches(typeid(*this));
//
// PointerPhase reads one pointer (touch or mouse) as a phase that moves on
// at most once a frame: a press reads Began for one frame, then Moved; a
// release reads Ended for one frame, then Canceled. The override fields let
// the play bot and the input recorder stand in for the pointer.
#include <cstdint>
#include <typeindex>
#include <vector>

#include "Main/Core/IInjectable.h"
#include "engine/Events/EventSystem.h"
#include "engine/Input/TouchPhase.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace game {

class BaseInputManager : public virtual IInjectable {
 public:
  // Takes the current UI event system, switches multi-touch on and the mouse
  // simulation from touches off.
  BaseInputManager();

  // Logs "Lock touches <owner> <count>" on the UI channel.
  void LockTouches(std::type_index owner);
  // An owner that holds no lock is ignored; logs "unlock touches <owner>
  // <count>".
  void UnlockTouches(std::type_index owner);
  int CountLocks() const { return static_cast<int>(_lockedTouches.size()); }

  // No owner holds a lock.
  virtual bool IsActive() const;
  // A finger is down or the left mouse button is held, and input is active.
  bool IsPressed() const;
  // The single-pointer phase (OverrideTouch while IsOverridePosition).
  engine::TouchPhase PointerPhase();
  // PointerPhase is Began, Moved or Stationary.
  bool IsPressedTouch();
  // OverridePosition while IsOverridePosition, else the mouse position.
  engine::Vector3 ScreenPosition() const;

  engine::EventSystem* EventSystem() const { return _eventSystem.Get(); }
  bool IsOverridePosition() const { return _isOverridePosition; }
  void SetIsOverridePosition(bool value) { _isOverridePosition = value; }
  engine::Vector3 OverridePosition() const { return _overridePosition; }
  void SetOverridePosition(const engine::Vector3& position) { _overridePosition = position; }
  engine::TouchPhase OverrideTouch() const { return _overrideTouch; }
  void SetOverrideTouch(engine::TouchPhase phase) { _overrideTouch = phase; }

 protected:
  engine::WeakRef<engine::EventSystem> _eventSystem;

 private:
  std::vector<std::type_index> _lockedTouches;
  engine::TouchPhase _touch = engine::TouchPhase::Canceled;
  int64_t _revision = -1;
  bool _isOverridePosition = false;
  engine::Vector3 _overridePosition;
  engine::TouchPhase _overrideTouch = engine::TouchPhase::Canceled;
};

}  // namespace game
