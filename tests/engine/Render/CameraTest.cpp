// Screen, world and viewport points through an orthographic camera, both ways.
#include "engine/Render/Camera.h"

#include <gtest/gtest.h>

#include "engine/Render/Screen.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

using engine::Rect;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what, int row) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << " row " << row;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << " row " << row;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what << " row " << row;
}

TEST(CameraConversions, ScreenWorldAndViewportPointsMatchBothWays) {
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("Cameras");
  engine::Screen::SetResolution(1280, 720, false);
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->GetTransform()->SetPosition({2, 1, -10});
  camera->SetOrthographicSize(5);
  const float halfWidth = 5.0f * 1280.0f / 720.0f;  // 8.889 world units either side
  struct Row {
    Rect viewportRect;
    float zRotation;
    Vector3 world, viewport, screen;
  };
  const Rect full{0, 0, 1, 1}, rightHalf{0.5f, 0, 0.5f, 1};
  const Row rows[] = {
      // The camera's centre, ten units in front of it.
      {full, 0, {2, 1, 0}, {0.5f, 0.5f, 10}, {640, 360, 10}},
      // The corners of the view.
      {full, 0, {2 - halfWidth, -4, 0}, {0, 0, 10}, {0, 0, 10}},
      {full, 0, {2 + halfWidth, 6, 0}, {1, 1, 10}, {1280, 720, 10}},
      // Off centre and nearer.
      {full,
       0,
       {4, 3.5f, -5},
       {0.5f + 2 / (2 * halfWidth), 0.75f, 5},
       {640 + 1280 * 2 / (2 * halfWidth), 540, 5}},
      // Outside the view: viewport points beyond 0..1.
      {full, 0, {2 - 2 * halfWidth, 11, 0}, {-0.5f, 1.5f, 10}, {-640, 1080, 10}},
      // A camera drawing into the right half: half the width in world units too.
      {rightHalf, 0, {2, 1, 0}, {0.5f, 0.5f, 10}, {960, 360, 10}},
      {rightHalf, 0, {2 + halfWidth / 2, 6, 0}, {1, 1, 10}, {1280, 720, 10}},
      // Turned a quarter anticlockwise: world up is the right of the view.
      {full, 90, {2, 1 + halfWidth, 0}, {1, 0.5f, 10}, {1280, 360, 10}},
  };
  int index = 0;
  for (const Row& row : rows) {
    camera->SetViewportRect(row.viewportRect);
    camera->GetTransform()->SetEulerAngles({0, 0, row.zRotation});
    ExpectNear(camera->WorldToViewportPoint(row.world), row.viewport, "world to viewport", index);
    ExpectNear(camera->WorldToScreenPoint(row.world), row.screen, "world to screen", index);
    ExpectNear(camera->ViewportToWorldPoint(row.viewport), row.world, "viewport to world", index);
    ExpectNear(camera->ScreenToWorldPoint(row.screen), row.world, "screen to world", index);
    ExpectNear(camera->ViewportToScreenPoint(row.viewport), row.screen, "viewport to screen", index);
    ExpectNear(camera->ScreenToViewportPoint(row.screen), row.viewport, "screen to viewport", index);
    ++index;
  }
  engine::Screen::Reset();
}

}  // namespace
