/*
 * Tests world text by drawing frames and looking at the pixels. The fixture sets up a black
 * background, a camera and one green label; a test changes the label, draws again and measures the
 * green ink: how much there is, where its mean lies and how tall it is. The tests draw after each
 * change and before they measure, since they read the last frame drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Render/Camera.h"
#include "engine/Render/RenderTestScene.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/Texture2D.h"
#include "engine/Render/WorldText.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace {

using engine::Color;
using engine::TextHorizontalAlign;
using engine::TextVerticalAlign;
using engine::WorldText;

// Green text pixels inside a pixel box, and their mean x and y.
struct Ink {
  int count = 0;
  double meanX = 0, meanY = 0;
};

// A 640 x 360 screen and an orthographic camera of size 5: 36 pixels per world unit, world (0, 0) at (320,
// 180).
class UiWorldText : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetMain(true);
    cam->SetOrthographicSize(5);
    cam->SetBackgroundColor(Color::Black());
    textGo = engine::GameObject::Create("Label");
    text = textGo->AddComponent<WorldText>();
    text->SetText("HHHH");
    text->SetFontSize(1.0f);
    text->SetSize({6, 2});
    text->SetColor(Color::Green());
    text->SetHorizontalAlignment(TextHorizontalAlign::Center);
    text->SetVerticalAlignment(TextVerticalAlign::Middle);
  }
  Ink InkIn(int x0, int y0, int x1, int y1) const {
    Ink ink;
    const engine::PixelBuffer& frame = t.renderer->Frame();
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        engine::Rgba8 p = frame.Get(x, y);
        // Glyph edges blended so far into the black that green is 120 or less do not count, so
        // counts and means are approximate.
        if (p.g > 120 && p.r < 60 && p.b < 60) {
          ++ink.count;
          ink.meanX += x;
          ink.meanY += y;
        }
      }
    // With no ink the means stay 0 instead of becoming 0 / 0.
    if (ink.count > 0) {
      ink.meanX /= ink.count;
      ink.meanY /= ink.count;
    }
    return ink;
  }
  Ink Everywhere() const { return InkIn(0, 0, 640, 360); }

  enginetest::RenderTestScene t{640, 360};
  engine::GameObject* textGo = nullptr;
  WorldText* text = nullptr;
};

TEST_F(UiWorldText, DrawsInItsColourInsideItsBoxAroundThePosition) {
  t.Frame();
  Ink all = Everywhere();
  // Enough ink must be there first, or the box comparison below would pass with 0 equal to 0.
  ASSERT_GT(all.count, 150);
  // The 6 x 2 box: 216 x 72 pixels around the centre.
  EXPECT_EQ(InkIn(320 - 108, 180 - 36, 320 + 108, 180 + 36).count, all.count);
  EXPECT_NEAR(all.meanX, 320, 12);
  EXPECT_NEAR(all.meanY, 180, 12);
  textGo->GetTransform()->SetPosition({-4, 2, 0});
  t.Frame();
  Ink moved = Everywhere();
  EXPECT_NEAR(moved.count, all.count, all.count / 10);
  // 4 units left is 4 * 36 = 144 pixels; 2 units up is 72 pixels less, as y grows downwards in the
  // frame.
  EXPECT_NEAR(moved.meanX, 320 - 144, 12);
  EXPECT_NEAR(moved.meanY, 180 - 72, 12);
}

TEST_F(UiWorldText, HorizontalAndVerticalAlignmentPlaceTheLineInTheBox) {
  struct Case {
    TextHorizontalAlign h;
    TextVerticalAlign v;
    double x, y;  // expected mean, pixels
  };
  text->SetText("HH");
  // The box spans x 212 to 428 and y 144 to 216. At an edge the mean is expected 18 pixels, half a
  // unit, inside it: 212 + 18 = 230 for Left, 144 + 18 = 162 for Top.
  const Case cases[] = {
      {TextHorizontalAlign::Left, TextVerticalAlign::Middle, 320 - 108 + 18, 180},
      {TextHorizontalAlign::Right, TextVerticalAlign::Middle, 320 + 108 - 18, 180},
      {TextHorizontalAlign::Center, TextVerticalAlign::Top, 320, 180 - 36 + 18},
      {TextHorizontalAlign::Center, TextVerticalAlign::Bottom, 320, 180 + 36 - 18},
  };
  for (const Case& c : cases) {
    text->SetHorizontalAlignment(c.h);
    text->SetVerticalAlignment(c.v);
    t.Frame();
    Ink ink = Everywhere();
    ASSERT_GT(ink.count, 50);
    EXPECT_NEAR(ink.meanX, c.x, 14) << static_cast<int>(c.h) << " " << static_cast<int>(c.v);
    EXPECT_NEAR(ink.meanY, c.y, 14) << static_cast<int>(c.h) << " " << static_cast<int>(c.v);
  }
}

TEST_F(UiWorldText, SortsWithSpritesByOrderInLayer) {
  auto tex = std::make_shared<engine::Texture2D>(8, 8);
  tex->Pixels().Fill({0, 0, 255, 255});
  auto* cover = engine::GameObject::Create("Cover");
  cover->GetTransform()->SetLocalScale({8, 4, 1});
  auto* sr = cover->AddComponent<engine::SpriteRenderer>();
  // 8 pixels at 8 per unit make a sprite of 1 unit, which the scale stretches to 8 x 4 units: 288
  // x 144 pixels, more than the 216 x 72 text box.
  sr->SetSprite(engine::Sprite::Create(tex, engine::Rect(0, 0, 8, 8), engine::Vector2::Half(), 8));
  sr->SetSortingOrder(1);
  t.Frame();
  EXPECT_EQ(Everywhere().count, 0);
  text->SetSortingOrder(2);
  t.Frame();
  EXPECT_GT(Everywhere().count, 150);
}

TEST_F(UiWorldText, ColourChangesAndEmptyTextDrawNothingStale) {
  t.Frame();
  ASSERT_GT(Everywhere().count, 150);
  text->SetColor(Color::Red());
  t.Frame();
  // Red glyphs fail the green test, so any count here would be ink left from the earlier frame.
  EXPECT_EQ(Everywhere().count, 0);
  engine::Rgba8 centre{0, 0, 0, 0};
  // Walks the middle row of the box up to the first strongly red pixel, since a fixed x could fall
  // between two strokes.
  for (int x = 212; x < 428 && centre.r < 200; ++x) centre = t.Pixel(x, 180);
  EXPECT_GT(centre.r, 200);  // the same glyphs, now red
  text->SetText("");
  t.Frame();
  for (int x = 212; x < 428; ++x) EXPECT_LT(t.Pixel(x, 180).r, 30) << x;
}

// World text is sized in units, so sizes below one unit are the usual case.
TEST_F(UiWorldText, FontSizesBelowOneUnitScaleTheGlyphs) {
  auto inkHeight = [&] {
    int top = 360, bottom = -1;
    const engine::PixelBuffer& frame = t.renderer->Frame();
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 640; ++x) {
        engine::Rgba8 p = frame.Get(x, y);
        if (p.g > 120 && p.r < 60 && p.b < 60) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    // Both end rows count: ink from row 170 to 193 is 24 high. With no ink the result is -1 - 360
    // + 1 = -360, which the assertion on the full height catches.
    return bottom - top + 1;
  };
  t.Frame();
  int full = inkHeight();
  ASSERT_GT(full, 20);  // "H" of a 36-pixel font
  text->SetFontSize(0.5f);
  t.Frame();
  // For a full height of 24 this accepts 12 give or take 3.6.
  EXPECT_NEAR(inkHeight(), full / 2.0, full * 0.15);
  text->SetFontSize(0.25f);
  t.Frame();
  EXPECT_NEAR(inkHeight(), full / 4.0, full * 0.12);
}

}  // namespace
