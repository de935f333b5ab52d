#pragma once
// One marker of a designed path. Its place is its transform until someone
// sets an override (SetPosition); the override stays for the component's
// life. The marker's renderer, if it has one, only shows while editing the
// scene and is switched off when the marker wakes.
#include <optional>

#include "Main/Core/BehaviourComponent.h"
#include "engine/Math/Vector3.h"

namespace engine {
class FieldList;
class Renderer;
}  // namespace engine

namespace game {

class PathPointView : public BehaviourComponent {
 public:
  // The override when set, else the transform's world position.
  engine::Vector3 Position() const;
  // The override when set, else the transform's local position.
  engine::Vector3 LocalPosition() const;
  void SetPosition(const engine::Vector3& position) { _position = position; }
  bool HasOverride() const { return _position.has_value(); }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

 private:
  std::optional<engine::Vector3> _position;
  engine::Renderer* _renderer = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PathPointView, "Game.UI.PathPointView")
