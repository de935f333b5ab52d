/*
 * Renders small scenes and checks single pixels to pin down draw order and material effects. Each
 * test constructs the scene fixture first, then creates objects through the helpers, steps at
 * least one frame where it reads pixels, and compares colours at points worked out from the
 * layout. Sorting tests stack sprites and canvases in contrasting colours, so the colour at a
 * point tells which one was drawn last. Material tests change shader values and also check which
 * material object holds the change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "engine/Render/RenderTestScene.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace {

using engine::Color;
using enginetest::Near;
using enginetest::RenderTestScene;

// Pixels per unit equals the texture size, so the sprite keeps its world size whatever size is
// passed. The alpha of c is ignored: the texture is filled opaque.
std::shared_ptr<engine::Sprite> SolidSprite(Color c, int size = 16) {
  auto tex = std::make_shared<engine::Texture2D>(size, size);
  tex->Pixels().Fill({Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), 255});
  return engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(size), static_cast<float>(size)),
                                engine::Vector2::Half(), static_cast<float>(size));  // one world unit
}

// An orthographic size of 5 is half the view height, so 10 world units span 720 pixels, which
// gives 72 pixels per unit. The black background differs from the colours the tests draw, so a
// missing sprite shows up.
engine::Camera* MakeCamera() {
  auto* go = engine::GameObject::Create("Main Camera");
  go->GetTransform()->SetPosition({0, 0, -10});
  auto* cam = go->AddComponent<engine::Camera>();
  cam->SetMain(true);
  cam->SetOrthographicSize(5);
  cam->SetBackgroundColor(Color::Black());
  return cam;
}

// The game view's kind of canvas: drawn through the camera.
engine::Canvas* CameraCanvas(engine::Camera* cam) {
  auto* canvas = engine::GameObject::CreateWithRect("GameView")->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  return canvas;
}

// Anchors at opposite corners with a zero size delta make the rectangle fill its parent. Callers
// can move one anchor afterwards to cover just a part of it.
engine::Image* FullScreenImage(engine::Canvas* canvas, Color c) {
  auto* go = engine::GameObject::CreateWithRect("Full", canvas->GetTransform());
  auto* rt = go->GetRectTransform();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  auto* img = go->AddComponent<engine::Image>();
  img->SetColor(c);
  return img;
}

// The layer name also serves as the object's name. Sprites made with the same position overlap
// exactly, which leaves sorting alone to decide the visible colour.
engine::SpriteRenderer* WorldSprite(const char* layer, Color c, engine::Vector3 at) {
  auto* go = engine::GameObject::Create(layer);
  go->GetTransform()->SetPosition(at);
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(SolidSprite(c));
  sr->SetSortingLayerName(layer);
  return sr;
}

TEST(RenderSorting, AboveUIEffectSpriteOverCameraCanvasAndOverlayOverEverything) {
  RenderTestScene t;
  engine::Canvas* canvas = CameraCanvas(MakeCamera());
  canvas->SetSortingLayerName("UI");
  FullScreenImage(canvas, Color::Red());
  WorldSprite("AboveUIEffect", Color::Green(), {0, 0, 0});
  WorldSprite("Default", Color::Blue(), {3, 0, 0});
  // The developer console's kind of canvas: overlay, order 1000, over the centre.
  auto* overlayGo = engine::GameObject::CreateWithRect("Console");
  auto* overlay = overlayGo->AddComponent<engine::Canvas>();
  overlay->SetSortingOrder(1000);
  auto* box = engine::GameObject::CreateWithRect("Box", overlayGo->GetTransform());
  // The box reaches 10 pixels either side of the centre, 630 to 650, so a sample at x 660 misses
  // it and still lands on the green sprite.
  box->GetRectTransform()->SetSizeDelta({20, 20});
  box->AddComponent<engine::Image>()->SetColor(Color::Yellow());
  t.Frame();
  // 1 world unit = 72 px; the green sprite covers 604..676 around the centre.
  EXPECT_TRUE(Near(t.Pixel(660, 360), {0, 255, 0, 255}));        // effect above the UI
  // The blue sprite sits 3 units right of centre, and 3 x 72 is 216 pixels. Red here means that
  // the canvas on the UI layer hides the Default layer.
  EXPECT_TRUE(Near(t.Pixel(640 + 216, 360), {255, 0, 0, 255}));  // the world behind the UI canvas
  // The engine's yellow is 255, 235, 4, hence the uneven expected value.
  EXPECT_TRUE(Near(t.Pixel(640, 360), {255, 235, 4, 255}));      // overlay above everything
  EXPECT_TRUE(Near(t.Pixel(100, 100), {255, 0, 0, 255}));
}

TEST(RenderSorting, OrderInLayerThenHierarchyWithinALayer) {
  RenderTestScene t;
  MakeCamera();
  auto* back = WorldSprite("Default", Color::Blue(), {0, 0, 0});
  auto* front = WorldSprite("Default", Color::Red(), {0, 0, 0});
  t.Frame();
  EXPECT_TRUE(Near(t.Pixel(640, 360), {255, 0, 0, 255}));  // later in the hierarchy draws on top
  // Order 5 lifts the earlier sprite over the later one, so order in layer outranks hierarchy
  // position.
  back->SetSortingOrder(5);
  t.Frame();
  EXPECT_TRUE(Near(t.Pixel(640, 360), {0, 0, 255, 255}));
  // The sprite called back still has order 5, yet the red one wins again: the layer is compared
  // before the order within it.
  front->SetSortingLayerName("Items");
  t.Frame();
  EXPECT_TRUE(Near(t.Pixel(640, 360), {255, 0, 0, 255}));
}

TEST(RenderMaterials, GrayscaleTurnsColoursGrey) {
  RenderTestScene t;
  auto* canvasGo = engine::GameObject::CreateWithRect("Overlay");
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  engine::Image* left = FullScreenImage(canvas, Color(1, 0.5f, 0, 1));
  // The first image now ends at half the width and the second starts there, so the samples at x
  // 100 and x 1000 fall in different halves.
  left->GetRectTransform()->SetAnchorMax({0.5f, 1});
  engine::Image* right = FullScreenImage(canvas, Color(1, 0.5f, 0, 1));
  right->GetRectTransform()->SetAnchorMin({0.5f, 0});
  auto gray = engine::Resources::Load<engine::Material>("Materials/Grayscale");
  ASSERT_TRUE(gray);
  right->SetMaterial(gray);
  t.Frame();
  engine::Rgba8 colour = t.Pixel(100, 300), grey = t.Pixel(1000, 300);
  EXPECT_TRUE(Near(colour, {255, 128, 0, 255}));
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  // Luma weights on the input: 0.299 x 255 is about 76.2 and 0.587 x 128 about 75.1, giving about
  // 151. Blue is 0 and adds nothing; the margin of 2 covers rounding.
  EXPECT_NEAR(grey.r, 0.299 * 255 + 0.587 * 128, 2);
}

TEST(RenderMaterials, TwoHoleMaskShowsWhatIsBehindOnlyInsideTheHoles) {
  RenderTestScene t;
  auto* canvasGo = engine::GameObject::CreateWithRect("Overlay");
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  FullScreenImage(canvas, Color::White());
  // Created after the white image, the black mask draws over it, so white pixels in the result can
  // come only through a hole.
  engine::Image* mask = FullScreenImage(canvas, Color(0, 0, 0, 1));
  auto shared = engine::Resources::Load<engine::Material>("Materials/TutorialMaskTwoTargets");
  ASSERT_TRUE(shared);
  auto material = shared->Clone();  // a copy per view: the shared asset stays unchanged
  // Positions are fractions of the target: 0.25 x 1280 is 320 and 0.5 x 720 is 360, the first
  // hole's centre in pixels.
  material->SetVector("_Position", {0.25f, 0.5f, 0, 0});
  material->SetFloat("_Size", 0.05f);
  material->SetVector("_Position2", {0.75f, 0.5f, 0, 0});
  // Sizes are radii as fractions of the width: 0.05 gives 64 pixels and 0.1 gives 128. A point 100
  // pixels from the centre is therefore outside the first hole and inside the second.
  material->SetFloat("_Size2", 0.1f);
  material->SetFloat("_YScale", 1.0f);
  mask->SetMaterial(material);
  t.Frame();
  EXPECT_TRUE(Near(t.Pixel(320, 360), {255, 255, 255, 255}));        // first hole centre
  EXPECT_TRUE(Near(t.Pixel(960, 360), {255, 255, 255, 255}));        // second hole centre
  EXPECT_TRUE(Near(t.Pixel(960 + 100, 360), {255, 255, 255, 255}));  // inside the larger second hole
  EXPECT_TRUE(Near(t.Pixel(320 + 100, 360), {0, 0, 0, 255}));        // outside the smaller first one
  // Midway between the holes: the first ends near x 384 and the second begins near x 832.
  EXPECT_TRUE(Near(t.Pixel(640, 360), {0, 0, 0, 255}));
  // Parking the second hole off screen leaves one hole.
  material->SetVector("_Position2", {-1000, -1000, 0, 0});
  // The image holds the same material object, so the edit shows in the next frame without another
  // SetMaterial call.
  t.Frame();
  EXPECT_TRUE(Near(t.Pixel(960, 360), {0, 0, 0, 255}));
  // The clone was given 0.1 here, so a zero in the shared asset shows that the write did not reach
  // it.
  EXPECT_EQ(shared->GetFloat("_Size2"), 0.0f);
}

// Pixels in a row (dx 1) or a column (dy 1) through the hole's centre that
// show the white behind the overlay: the hole's diameter that way.
int HoleSpan(const RenderTestScene& t, int cx, int cy, int dx, int dy) {
  // Starts at 1 for the centre pixel, which is counted without being tested. Each walk ends at the
  // first dark pixel, so the hole must be surrounded by the overlay within the target.
  int span = 1;
  for (int sign : {1, -1}) {
    for (int step = 1; t.Pixel(cx + sign * dx * step, cy + sign * dy * step).r > 127; ++step) ++span;
  }
  return span;
}

TEST(RenderMaterials, MaskHolesAreRoundOnTheTargetWhateverItsAspect) {
  // The tutorial sets _YScale 0.25 on a wide phone and 0.5 on a tablet; a
  // hole of _Size 0.1 must still be a circle of 0.1 x the target's width.
  struct Case {
    int width, height;
    float yScale;
    // Expected radius in pixels, a tenth of the width: 128 for 1280, and 102.4 cut to 102 for
    // 1024, which the one-pixel tolerance absorbs.
    int radius;
  };
  for (const Case& c : {Case{1280, 720, 0.25f, 128}, Case{1024, 768, 0.5f, 102}}) {
    // Built inside the loop so that its destructor resets the screen before the next case sets
    // another resolution.
    RenderTestScene t(c.width, c.height);
    auto* canvas = engine::GameObject::CreateWithRect("Overlay")->AddComponent<engine::Canvas>();
    FullScreenImage(canvas, Color::White());
    engine::Image* mask = FullScreenImage(canvas, Color(0, 0, 0, 1));
    auto material = engine::Resources::Load<engine::Material>("Materials/TutorialMaskOneTarget")->Clone();
    material->SetVector("_Position", {0.5f, 0.5f, 0, 0});
    material->SetFloat("_Size", 0.1f);
    material->SetFloat("_YScale", c.yScale);
    mask->SetMaterial(material);
    t.Frame();
    int across = HoleSpan(t, c.width / 2, c.height / 2, 1, 0);
    int down = HoleSpan(t, c.width / 2, c.height / 2, 0, 1);
    // The span is a diameter, so half of it is compared with the radius. The two directions are
    // also compared with each other, which catches an oval.
    EXPECT_NEAR(across / 2.0, c.radius, 1.0) << c.width << "x" << c.height;
    EXPECT_NEAR(down / 2.0, c.radius, 1.0) << c.width << "x" << c.height;
    EXPECT_NEAR(across / 2.0, down / 2.0, 1.0) << c.width << "x" << c.height;
  }
}

TEST(RenderMaterials, RendererMaterialIsCopiedPerInstance) {
  RenderTestScene t;
  auto shared = std::make_shared<engine::Material>("Default");
  auto* a = WorldSprite("Default", Color::White(), {0, 0, 0});
  auto* b = WorldSprite("Default", Color::White(), {0, 0, 0});
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // Asking for the material gives this renderer its own copy, and the red goes into that copy. The
  // other renderer keeps pointing at the shared object, which stays white.
  a->GetMaterial()->SetColor("_Color", Color::Red());
  EXPECT_NE(a->SharedMaterial(), shared);
  EXPECT_EQ(b->SharedMaterial(), shared);
  EXPECT_EQ(shared->MainColor(), Color::White());
  // A second request must return the existing copy; a fresh one each time would lose earlier
  // edits.
  EXPECT_EQ(a->GetMaterial(), a->GetMaterial());
}

TEST(RenderMaterials, BlinkPulsesFromNoTintToItsColourAndBackEachPeriod) {
  RenderTestScene t;
  engine::Canvas* canvas = CameraCanvas(MakeCamera());
  auto blink = std::make_shared<engine::Material>("Blink");
  blink->SetColor("_Color", Color(1, 0.5f, 0, 1));
  blink->SetFloat("_Period", 1);
  FullScreenImage(canvas, Color::White())->SetMaterial(blink);
  int dimmest = 255, brightest = 0;
  // At 60 frames a second, 120 frames cover two whole periods of one second.
  for (int frame = 0; frame < 120; ++frame) {
    t.Frame();
    // Read after the frame has been stepped, so the expected colour is worked out for the time
    // that frame was drawn at.
    const double at = std::fmod(engine::Time::UnscaledTimeAsDouble(), 1.0);
    // The weight runs from 0 at the start of a period to 1 half way and back. At 0.25 s it is 0.5,
    // so green is 0.75 and blue 0.5 of full; at 0.5 s the colour is 255, 128, 0.
    const float w = 0.5f - 0.5f * static_cast<float>(std::cos(at * 6.283185307179586));
    const engine::Rgba8 expected{255, Color::ToByte(1 - 0.5f * w), Color::ToByte(1 - w), 255};
    ASSERT_TRUE(Near(t.Pixel(640, 360), expected, 3)) << at;
    // Blue has the widest swing, from full to zero, so its extremes show that the samples reached
    // both ends of the pulse.
    dimmest = std::min(dimmest, static_cast<int>(t.Pixel(640, 360).b));
    brightest = std::max(brightest, static_cast<int>(t.Pixel(640, 360).b));
  }
  EXPECT_LE(dimmest, 5) << "half way: the colour";
  EXPECT_GE(brightest, 250) << "each full period: no tint";
  EXPECT_EQ(blink->MainColor(), Color(1, 0.5f, 0, 1)) << "the material itself keeps its colour";
}

}  // namespace
