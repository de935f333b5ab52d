#include "Main/Lobby/LobbyView.h"

#include "engine/Render/Camera.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

void LobbyView::DeclareFields(engine::FieldList& f) {
  f.Add("MapTransform", &LobbyView::MapTransform);
  f.Add("LobbyCamera", &LobbyView::LobbyCamera);
}

void LobbyView::Awake() {
  // The camera lives in "Main"; a scene reference cannot reach it.
  if (LobbyCamera == nullptr) LobbyCamera = engine::Camera::Main();
  if (MapTransform == nullptr) MapTransform = GetTransform();
}

}  // namespace game

PD_COMPONENT(game::LobbyView, "LobbyView")
