#pragma once
// The base of every effect view: the points its action hands it and its
// world position. Views are pooled copies of their templates, so each one
// puts its own state back when it starts; Dispose lets go of what the view
// holds (sprites, tweens) and is safe to call more than once.
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/IDisposable.h"
#include "engine/Math/Vector3.h"

namespace game {

class BaseEffectView : public BehaviourComponent, public virtual IDisposable {
 public:
  // The points the effect uses, set by its action.
  const std::vector<engine::Vector3>& Path() const { return _path; }
  void SetPath(std::vector<engine::Vector3> path) { _path = std::move(path); }
  // The world position of the view's transform.
  void SetPosition(const engine::Vector3& position);

  void Dispose() override {}

 protected:
  std::vector<engine::Vector3> _path;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseEffectView, "Game.Managers.BaseEffectView")
