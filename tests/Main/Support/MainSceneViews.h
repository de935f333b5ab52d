#pragma once
// The "Main" scene for its views only: its start object is switched off as
// soon as the scene is in, so the game does not start (tests that want the
// game use the start fixture).
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Start/StartComponents.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace maintest {

inline engine::Scene* LoadMainSceneViews() {
  game::RegisterStartComponents();
  engine::Scene* scene = engine::SceneLoader::Load("Main");
  if (scene == nullptr) return nullptr;
  if (engine::GameObject* controller = engine::GameObject::Find("/Controller")) {
    if (auto* start = controller->GetComponent<game::GameStartBehaviour>()) start->SetEnabled(false);
  }
  return scene;
}

}  // namespace maintest
