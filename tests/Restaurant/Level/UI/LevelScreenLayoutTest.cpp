// The level screen's HUDs keep clear of the order bubbles at each screen
// shape the game supports: the booster column's seats and the last-customer
// warning cover no bubble, and the warning no seated customer or tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Restaurant/Support/LevelPopupHarness.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

struct ScreenSize {
  int width, height;
};

void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// A box in screen pixels: left, bottom, right, top.
using Box = std::array<float, 4>;

Box ToScreen(const engine::Camera* camera, const engine::Vector3& low, const engine::Vector3& high) {
  const engine::Vector3 a = camera ? camera->WorldToScreenPoint(low) : low;
  const engine::Vector3 b = camera ? camera->WorldToScreenPoint(high) : high;
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The object whose path ends with the given names, shown or not (the
// warning waits hidden, the order places are markers).
engine::GameObject* FindAny(const std::string& path) {
  for (engine::Scene* scene : engine::Scene::Loaded())
    for (engine::Transform* root : scene->Roots())
      for (auto* t : root->GetGameObject()->GetComponentsInChildren<engine::Transform>(true)) {
        std::string full;
        for (const engine::Transform* at = t; at != nullptr; at = at->Parent())
          full = at->GetGameObject()->Name() + (full.empty() ? "" : "/" + full);
        if (full.size() >= path.size() && full.compare(full.size() - path.size(), path.size(), path) == 0 &&
            (full.size() == path.size() || full[full.size() - path.size() - 1] == '/'))
          return t->GetGameObject();
      }
  return nullptr;
}

// The screen box of a UI object, through the camera of its canvas.
Box UiBox(const std::string& path) {
  engine::GameObject* object = FindAny(path);
  if (object == nullptr || object->GetRectTransform() == nullptr) {
    ADD_FAILURE() << "no object " << path;
    return {0, 0, 0, 0};
  }
  engine::Vector3 corners[4];
  object->GetRectTransform()->GetWorldCorners(corners);
  auto* canvas = object->GetComponentInParent<engine::Canvas>(true);
  const engine::Camera* camera = canvas != nullptr ? canvas->RenderCamera() : engine::Camera::Main();
  return ToScreen(camera, corners[0], corners[2]);
}

bool Overlap(const Box& a, const Box& b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

std::string Text(const Box& box) {
  return "[" + std::to_string(static_cast<int>(box[0])) + ", " + std::to_string(static_cast<int>(box[1])) + ", " +
         std::to_string(static_cast<int>(box[2])) + ", " + std::to_string(static_cast<int>(box[3])) + "]";
}

class LevelScreenLayoutTest : public LevelPopupHarness, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    LevelPopupHarness::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  void TearDown() override {
    LevelPopupHarness::TearDown();
    renderer.reset();
  }
  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_P(LevelScreenLayoutTest, TheBoosterSeatsAndTheLastCustomerWarningCoverNoOrderBubble) {
  ASSERT_NE(Play(LevelAt(12)), nullptr);
  ASSERT_TRUE(RunUntilLoaded());
  Seconds(8);  // the start bar has gone and the HUDs are up
  // The warning as the last customer shows it, for the picture.
  engine::GameObject* shown = FindAny("Level(Clone)/Warning");
  ASSERT_NE(shown, nullptr);
  shown->SetActive(true);
  shown->GetComponentInChildren<engine::Text>()->SetText("Last one!");
  Frame(2);
  EXPECT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../shots/LevelLayout_" +
                                       std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) +
                                       ".png"));
  std::vector<std::pair<std::string, Box>> bubbles;
  for (int seat = 1; seat <= 4; ++seat) {
    const std::string path = "OrderPlaces/OrderPlace_" + std::to_string(seat);
    bubbles.push_back({path, UiBox(path)});
  }
  const std::vector<std::string> hud = {"ActiveBoosters(Clone)/Items/Apple", "ActiveBoosters(Clone)/Items/IceCream",
                                        "Level(Clone)/Warning"};
  for (const std::string& path : hud) {
    const Box box = UiBox(path);
    for (const auto& [name, bubble] : bubbles)
      EXPECT_FALSE(Overlap(box, bubble)) << path << " " << Text(box) << " covers " << name << " " << Text(bubble);
  }
  // The warning stays up for the rest of the level: it covers no tool either.
  const Box warning = UiBox("Level(Clone)/Warning");
  engine::GameObject* table = engine::GameObject::Find("Level/Table");
  ASSERT_NE(table, nullptr);
  for (const auto* renderer : table->GetComponentsInChildren<engine::SpriteRenderer>()) {
    const engine::Rect r = renderer->Bounds();
    const Box box = ToScreen(engine::Camera::Main(), {r.x, r.y, 0}, {r.x + r.width, r.y + r.height, 0});
    EXPECT_FALSE(Overlap(warning, box)) << "the warning " << Text(warning) << " covers "
                                        << renderer->GetGameObject()->Name() << " " << Text(box);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelScreenLayoutTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{960, 720}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace game::test
