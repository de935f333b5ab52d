// Headless pictures of the sample food truck bar with its preview: at the
// start (level 2), mid-jump, and after the move to level 3
// (build/<dir>/food_truck_{start,jump,end}.png).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FoodTruckFixture.h"
#include "Main/Support/FramePixels.h"
#include "Main/Support/ScreenCanvas.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"

namespace foodtrucktest {
namespace {

// The order matters: the resolution is set before the fixture builds anything, and the renderer is
// attached once the loop is ready. TearDown runs backwards, so the renderer goes while the fixture
// still stands and the screen is reset last.
class FoodTruckScreenshotTest : public FoodTruckFixture {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(900, 360, false);
    FoodTruckFixture::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  void TearDown() override {
    renderer.reset();
    FoodTruckFixture::TearDown();
    engine::Screen::Reset();
  }
  // The pictures land one directory above the test data.
  std::string Shot(const std::string& name) const {
    return std::string(PD_TEST_DATA_DIR) + "/../food_truck_" + name + ".png";
  }
  int Drawn(int left, int top, int right, int bottom) const {
    return pdtest::CountDrawn(renderer->Frame(), left, top, right, bottom);
  }

  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(FoodTruckScreenshotTest, TheSampleBarBeforeDuringAndAfterItsJump) {
  engine::Transform* screen = pdtest::CreateScreenCanvas();
  engine::GameObject* sample = Instantiate(SampleJson(), screen);
  ASSERT_NE(sample, nullptr);
  auto* view = sample->GetComponent<game::FoodTruckProgressView>();
  ASSERT_NE(view, nullptr);

  Step(0.5);
  ASSERT_TRUE(renderer->SaveScreenshot(Shot("start")));
  EXPECT_FLOAT_EQ(view->ProgressSlider()->Value(), 2);
  // The rectangle is 740 by 240, or 177600 pixels, so more than half of it must be drawn.
  EXPECT_GT(Drawn(80, 60, 820, 300), 100000) << "the panel and the bar";
  // Brings the time to 2.1 s, which is 0.6 s into the move.
  Step(1.0 + 0.6);  // the preview lets it go at 1.5 s; the pin is up
  ASSERT_TRUE(renderer->SaveScreenshot(Shot("jump")));
  // At 4.1 s the move has had 2.6 s, enough for the slider to rest exactly on 3.
  Step(2.0);
  ASSERT_TRUE(renderer->SaveScreenshot(Shot("end")));
  EXPECT_FLOAT_EQ(view->ProgressSlider()->Value(), 3);
  EXPECT_EQ(Dots(*view),
            (std::array<Dot, 5>{Dot::Completed, Dot::Completed, Dot::Current, Dot::Locked, Dot::Locked}));
}

}  // namespace
}  // namespace foodtrucktest
