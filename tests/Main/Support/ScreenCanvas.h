#pragma once
// The stage of the screenshot tests that draw a view on its own: the main
// camera looking at the origin over a plain background, and a screen-wide
// canvas to put the view under.
//
//   engine::Transform* screen = pdtest::CreateScreenCanvas();
//   bar->Instantiate(screen);
#include "engine/Math/Color.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"

namespace pdtest {

// The canvas's transform.
inline engine::Transform* CreateScreenCanvas(const engine::Color& background = engine::Color(0.12f, 0.16f, 0.22f,
                                                                                             1)) {
  auto* cameraGo = engine::GameObject::Create("Main Camera");
  cameraGo->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = cameraGo->AddComponent<engine::Camera>();
  camera->SetMain(true);
  camera->SetBackgroundColor(background);
  auto* canvasGo = engine::GameObject::CreateWithRect("Screen");
  canvasGo->AddComponent<engine::Canvas>();
  return canvasGo->GetTransform();
}

}  // namespace pdtest
