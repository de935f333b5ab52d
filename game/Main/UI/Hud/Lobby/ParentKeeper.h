#pragma once
// Where a holder's child button stood before the holder took it: SetParent
// remembers the first parent and moves the view under the new one; Restore
// puts it back (a parent that went meanwhile is skipped).
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"

namespace game {

class ParentKeeper {
 public:
  void SetParent(engine::Component* view, engine::Transform* parent) {
    if (!engine::Object::IsAlive(view) || parent == nullptr) return;
    if (!_view.Get()) {
      _view = view->GetTransform();
      _oldParent = view->GetTransform()->Parent();
    }
    view->GetTransform()->SetParent(parent, false);
  }
  void Restore() {
    engine::Transform* view = _view.Get();
    engine::Transform* parent = _oldParent.Get();
    if (view != nullptr && parent != nullptr) view->SetParent(parent, false);
    _view.Reset();
    _oldParent.Reset();
  }

 private:
  engine::WeakRef<engine::Transform> _view;
  engine::WeakRef<engine::Transform> _oldParent;
};

}  // namespace game
