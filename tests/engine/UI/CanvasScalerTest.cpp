/*
 * Checks how a reference resolution and a screen size become one UI scale factor, first as plain
 * arithmetic and then through rendered pixels. The table calls ComputeScale directly, so no canvas
 * or drawn frame is involved. The render case lets a frame carry the factor from the scaler to the
 * canvas, then reads the canvas size and sample pixels. It repeats this after a resolution change,
 * so the factor must be read after a frame, not straight after a setter.
 */
#include <gtest/gtest.h>

#include "engine/Render/RenderTestScene.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"

namespace {

using engine::CanvasScaler;
using engine::ScaleMode;
using engine::ScreenMatchMode;
using enginetest::Near;

class UiCanvasScaler : public ::testing::Test {
 protected:
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"UiCanvasScaler"};
};

TEST_F(UiCanvasScaler, ScaleFactorForScreenSizes) {
  struct Case {
    ScaleMode mode;
    ScreenMatchMode match;
    float matchWidthOrHeight, width, height, expected;
  };
  const auto With = ScaleMode::ScaleWithScreenSize;
  const auto Mix = ScreenMatchMode::MatchWidthOrHeight;
  const Case cases[] = {
      {With, Mix, 0.0f, 1280, 720, 1.0f},        // the reference itself
      {With, Mix, 0.0f, 1920, 1080, 1.5f},       // same aspect, larger
      {With, Mix, 0.5f, 2560, 1440, 2.0f},       // same aspect: the mix does not matter
      {With, Mix, 0.0f, 1080, 1920, 0.84375f},   // portrait, width matched
      {With, Mix, 1.0f, 1080, 1920, 2.666667f},  // portrait, height matched
      {With, Mix, 0.5f, 1080, 1920, 1.5f},       // the mix is logarithmic: sqrt(0.84375 * 2.6667)
      {With, Mix, 0.5f, 2560, 720, 1.414214f},   // twice the width, same height
      {With, Mix, 3.0f, 1080, 1920, 2.666667f},  // the mix is clamped to 0..1
      {With, ScreenMatchMode::Expand, 0, 1920, 720, 1.0f},
      {With, ScreenMatchMode::Shrink, 0, 1920, 720, 1.5f},
      {With, ScreenMatchMode::Expand, 0, 640, 720, 0.5f},
      {With, Mix, 0.0f, 0, 0, 1.0f},  // a screen with no size yet
      {ScaleMode::ConstantPixelSize, Mix, 0.0f, 1920, 1080, 2.0f},
  };
  auto* go = engine::GameObject::CreateWithRect("Canvas");
  auto* scaler = go->AddComponent<CanvasScaler>();
  // With reference 1280 x 720 the two ratios are width / 1280 and height / 720. A 1920 x 720
  // screen gives 1.5 and 1.0: Expand takes the smaller, Shrink the larger.
  scaler->SetReferenceResolution({1280, 720});
  // Only the ConstantPixelSize row returns this 2.0; the ScaleWithScreenSize rows ignore it.
  scaler->SetScaleFactor(2.0f);
  for (const Case& c : cases) {
    // One scaler serves the whole table, so mode, match and mix are set again for each row and
    // nothing carries over.
    scaler->SetUiScaleMode(c.mode);
    scaler->SetMatchMode(c.match);
    scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
    EXPECT_NEAR(scaler->ComputeScale(c.width, c.height), c.expected, 1e-4)
        << c.width << "x" << c.height << " match " << c.matchWidthOrHeight;
  }
}

TEST(UiCanvasScalerRender, RootCanvasTakesTheFactorAndDrawsScaled) {
  enginetest::RenderTestScene t(1600, 720);
  auto* go = engine::GameObject::CreateWithRect("Canvas");
  auto* canvas = go->AddComponent<engine::Canvas>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({800, 480});
  scaler->SetMatchWidthOrHeight(1.0f);  // 720 / 480 = 1.5
  auto* box = engine::GameObject::CreateWithRect("Box", go->GetTransform());
  box->GetRectTransform()->SetSizeDelta({100, 40});
  box->AddComponent<engine::Image>()->SetColor(engine::Color::Red());
  t.Frame();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
  // The canvas rect is measured in canvas units, which are screen pixels divided by the factor:
  // 1600 / 1.5 is about 1066.67 wide and 720 / 1.5 is 480 high.
  engine::Vector2 size = go->GetRectTransform()->SizeDelta();
  EXPECT_NEAR(size.x, 1600 / 1.5f, 1e-3);
  EXPECT_NEAR(size.y, 480, 1e-3);
  // The 100 x 40 box covers 150 x 60 pixels around the screen centre (800, 360).
  EXPECT_TRUE(Near(t.Pixel(800 + 70, 360 + 25), {255, 0, 0, 255}));
  // The scaled half extents are 75 and 30 pixels, so offsets of 80 across and 35 up fall just
  // outside the box.
  EXPECT_TRUE(Near(t.Pixel(800 + 80, 360), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(t.Pixel(800, 360 - 35), {0, 0, 0, 255}));
  // A new screen size rescales on the next frame.
  engine::Screen::SetResolution(800, 480, false);
  t.Frame();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
  // At factor 1 the box is 100 pixels wide around (400, 240), so its edge lies 50 pixels out,
  // between the samples at 45 and 55.
  EXPECT_TRUE(Near(t.Pixel(400 + 45, 240), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(t.Pixel(400 + 55, 240), {0, 0, 0, 255}));
}

}  // namespace
