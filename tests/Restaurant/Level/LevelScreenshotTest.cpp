// Headless pictures of a running level: four seated customers with their
// order bubbles over the kitchen of each restaurant, and on a 4:3 screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSystem.h"

namespace game {
namespace {

using namespace test;

class LevelScreenshotTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  void TearDown() override {
    LevelHarness::TearDown();
    renderer.reset();
  }

  // Four customers seated at once, the first order with one dish served and
  // the last one short of patience.
  void SeatFour(RestaurantType kind) {
    // The records with the most dishes.
    std::vector<CustomerRestaurantInfo> records = config.CustomersRestaurantInfo(kind);
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.Dishes.size() > b.Dishes.size(); });
    if (records.size() > 4) records.resize(4);
    ASSERT_FALSE(records.empty());
    LevelInfo level = Level(kind, records, 30, 3);
    level.WaitingFailTime = 30;
    StartLevel(level, true, [](GameModel& model, LevelView&) { model.ImmediateShowClientsCount = 4; });
    ASSERT_EQ(hub->Orders().Count(), 4u);
    if (hub->Orders().Find(0)->Model().Info.Dishes.size() > 1) hub->FinishOrder(0, 0);
    hub->Orders().Find(3)->Model().Duration = 4;
    Frame(20);
  }

  // The pixel at a world point.
  engine::Rgba8 At(const engine::Vector3& world) const {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    const auto& frame = renderer->Frame();
    return frame.Get(static_cast<int>(screen.x), frame.Height() - 1 - static_cast<int>(screen.y));
  }

  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(LevelScreenshotTest, FourSeatedCustomersAndTheirBubblesInEveryRestaurant) {
  for (RestaurantType kind : test::kRestaurantKinds) {
    const std::string name = engine::EnumName(kind);
    SeatFour(kind);
    const std::string shot = std::string(PD_TEST_DATA_DIR) + "/../level_" + name + ".png";
    ASSERT_TRUE(renderer->SaveScreenshot(shot)) << name;
    // Every bubble is drawn white at its order place.
    for (int seat = 0; seat < 4; ++seat) {
      auto* view = dynamic_cast<OrderView*>(hub->Orders().Find(seat)->View());
      const engine::Vector3 centre = view->GetTransform()->Position() + engine::Vector3(0, 0.5f, 0);
      const engine::Rgba8 pixel = At(centre);
      EXPECT_GT(pixel.r + pixel.g + pixel.b, 600) << name << " seat " << seat;
    }
    EndLevel();
  }
}

class NarrowLevelScreenshotTest : public LevelScreenshotTest {
 protected:
  void SetUp() override {
    screenWidth = 1024;
    screenHeight = 768;
    LevelScreenshotTest::SetUp();
  }
};

TEST_F(NarrowLevelScreenshotTest, OnAFourByThreeScreenTheLevelSitsOnTheBottomUnderAWiderCamera) {
  SeatFour(RestaurantType::FastFood);
  ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../level_FastFood_4x3.png"));
  EXPECT_GT(engine::Camera::Main()->OrthographicSize(), 6.6f);
}

}  // namespace
}  // namespace game
