#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/Core/Console.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/Placeholder.h"
#include "engine/Render/RenderTestScene.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/ArtList.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Resources/Template.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

using engine::Rgba8;
using enginetest::Near;
using enginetest::RenderTestScene;

Rgba8 ToRgba(engine::Color c) {
  return {engine::Color::ToByte(c.r), engine::Color::ToByte(c.g), engine::Color::ToByte(c.b), 255};
}

int CountBright(const engine::PixelBuffer& frame, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Rgba8 p = frame.Get(x, y);
      if (p.r > 220 && p.g > 220 && p.b > 220) ++n;
    }
  return n;
}

TEST(HeadlessRenderSample, DrawsPanelLabelPlaceholderAndRadialFill) {
  RenderTestScene t;
  auto tmpl = engine::Resources::Load<engine::Template>("Samples/RenderSample");
  ASSERT_TRUE(tmpl) << engine::Resources::LastError();
  engine::GameObject* root = tmpl->Instantiate();
  ASSERT_NE(root, nullptr);
  t.Frame();
  const engine::PixelBuffer& frame = t.renderer->Frame();
  ASSERT_EQ(frame.Width(), 1280);
  // Outside the panel: the camera's background.
  EXPECT_TRUE(Near(t.Pixel(1100, 650), {0x20, 0x28, 0x30, 255}));
  // Inside the sliced panel, away from its children: the panel's colour.
  EXPECT_TRUE(Near(t.Pixel(700, 300), {0x3B, 0x6F, 0xB6, 255}));
  // The title's glyphs are white where the text is, and nowhere below the panel.
  EXPECT_GT(CountBright(frame, 160, 180, 720, 250), 300);
  EXPECT_EQ(CountBright(frame, 160, 600, 720, 700), 0);
  // A declared sprite without a picture draws as its placeholder colour.
  Rgba8 iconColour = ToRgba(engine::Placeholder::ColorFor("Sprites/UI/Icon"));
  EXPECT_TRUE(Near(t.Pixel(290, 346), iconColour));
  // The radial fill (a quarter, from the top, clockwise) covers the top-right quadrant only.
  EXPECT_TRUE(Near(t.Pixel(590, 330), {0x5D, 0xBB, 0x63, 255}));
  EXPECT_TRUE(Near(t.Pixel(520, 440), {0x3B, 0x6F, 0xB6, 255}));
  // The nested close button's placeholder.
  EXPECT_TRUE(Near(t.Pixel(694, 160), {0xE8, 0xA3, 0x3D, 255}));
  std::string path = ::testing::TempDir() + "/render_sample.png";
  ASSERT_TRUE(t.renderer->SaveScreenshot(path));
  auto decoded = engine::ImageCodec::DecodeFile(path);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 1280);
  EXPECT_TRUE(Near(decoded->Get(700, 300), {0x3B, 0x6F, 0xB6, 255}));
}

TEST(HeadlessRenderSample, UndeclaredSpriteFailsWithItsLogLine) {
  RenderTestScene t;
  std::string logged;
  int id = engine::Console::AddLogCallback(
      [&](const std::string& text, const std::string&, engine::LogType) { logged += text + "\n"; });
  auto sprite = engine::Resources::Load<engine::Sprite>("Sprites/UI/NotDeclared");
  engine::Console::RemoveLogCallback(id);
  EXPECT_EQ(sprite, nullptr);
  EXPECT_NE(logged.find("Sprite is not declared in the art list: Sprites/UI/NotDeclared"), std::string::npos);
  EXPECT_TRUE(engine::Resources::Load<engine::Sprite>("Sprites/UI/Icon"));
}

}  // namespace

namespace {

TEST(HeadlessRenderSample, RequestedScreenshotIsSavedAtItsFrame) {
  enginetest::RenderTestScene t(320, 180);
  std::string path = ::testing::TempDir() + "/requested_shot.png";
  std::filesystem::remove(path);
  t.renderer->RequestScreenshot(path, 3);
  t.Frame(2);
  EXPECT_FALSE(std::filesystem::exists(path));
  t.Frame(1);
  EXPECT_TRUE(t.renderer->ScreenshotSaved());
  auto decoded = engine::ImageCodec::DecodeFile(path);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 320);
  EXPECT_EQ(decoded->Height(), 180);
}

}  // namespace

namespace {

// The gallery of the sprites drawn from the emoji font: every sprite shows as
// its picture (not a placeholder) at its declared size and pivot.
TEST(HeadlessRenderSample, ArtGalleryShowsPicturesAtTheirDeclaredSizeAndPivot) {
  RenderTestScene t;
  engine::Scene* gallery = engine::SceneLoader::Load("ArtGallery");
  ASSERT_NE(gallery, nullptr);
  const engine::ArtList& art = engine::Resources::Art();
  int pictures = 0;
  for (engine::GameObject* root : gallery->RootGameObjects())
    for (auto* renderer : root->GetComponentsInChildren<engine::SpriteRenderer>()) {
      const auto& sprite = renderer->GetSprite();
      ASSERT_NE(sprite, nullptr) << root->Name();
      const engine::ArtEntry* entry = art.Find(sprite->ResourcePath());
      if (sprite->ResourcePath().rfind("Sprites/UI/", 0) == 0) continue;  // the pivot marker
      ASSERT_NE(entry, nullptr) << sprite->ResourcePath();
      EXPECT_FALSE(sprite->IsPlaceholder()) << sprite->ResourcePath();
      EXPECT_EQ(sprite->Texture()->Width(), static_cast<int>(entry->size.x)) << sprite->ResourcePath();
      EXPECT_EQ(sprite->Pivot().y, entry->pivot.y) << sprite->ResourcePath();
      ++pictures;
    }
  EXPECT_GE(pictures, 30);
  t.Frame();
  // The salad (world (-0.7, 3.62), 80 pixels a unit) is drawn in colour on the light background.
  Rgba8 salad = t.Pixel(640 - 56, 360 - 290);
  EXPECT_FALSE(Near(salad, {0xEE, 0xF1, 0xF4, 255}));
  EXPECT_TRUE(Near(t.Pixel(8, 710), {0xEE, 0xF1, 0xF4, 255}));
  engine::SceneLoader::UnloadAll();
}

}  // namespace
