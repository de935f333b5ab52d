#pragma once
// The root of the "Lobby" scene: where the map goes and the camera it
// scrolls (the engine's main camera when the scene names none). The lobby
// state installs it for the map and the lobby's modules.
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class Camera;
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class LobbyView : public BehaviourComponent {
 public:
  engine::Transform* MapTransform = nullptr;
  engine::Camera* LobbyCamera = nullptr;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyView, "Game.Lobby.LobbyView")
