#include <gtest/gtest.h>

#include "engine/Render/RenderTestScene.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Mask.h"
#include "engine/UI/RectMask.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rgba8;
using engine::Vector2;
using enginetest::Near;
using enginetest::RenderTestScene;

constexpr Rgba8 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// An overlay canvas on a 320 x 180 screen: canvas point (x, y) is pixel (160 + x, 90 - y).
class UiMaskScene {
 public:
  UiMaskScene() : t(320, 180) {
    canvas = GameObject::CreateWithRect("Canvas")->AddComponent<engine::Canvas>();
  }
  GameObject* Box(const char* name, engine::Transform* parent, Vector2 at, Vector2 size) {
    auto* go = GameObject::CreateWithRect(name, parent ? parent : canvas->GetTransform());
    go->GetRectTransform()->SetAnchoredPosition(at);
    go->GetRectTransform()->SetSizeDelta(size);
    return go;
  }
  engine::Image* Filled(const char* name, engine::Transform* parent, Vector2 at, Vector2 size, Color c) {
    auto* img = Box(name, parent, at, size)->AddComponent<engine::Image>();
    img->SetColor(c);
    return img;
  }
  Rgba8 At(int x, int y) const { return t.Pixel(160 + x, 90 - y); }

  RenderTestScene t;
  engine::Canvas* canvas = nullptr;
};

// A 16 x 16 white sprite whose left half has the given alpha and right half none.
std::shared_ptr<engine::Sprite> HalfSprite(uint8_t leftAlpha) {
  auto tex = std::make_shared<engine::Texture2D>(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) tex->Pixels().Set(x, y, {255, 255, 255, x < 8 ? leftAlpha : uint8_t{0}});
  return engine::Sprite::Create(tex, engine::Rect(0, 0, 16, 16), Vector2::Half(), 16);
}

TEST(UiRectMask, ClipsItsSubtreeToItsRectAndNestedMasksIntersect) {
  UiMaskScene s;
  GameObject* view = s.Box("Viewport", nullptr, {0, 0}, {100, 60});
  auto* rectMask = view->AddComponent<engine::RectMask>();
  s.Filled("Content", view->GetTransform(), {0, 0}, {300, 160}, Color::Red());
  GameObject* inner = s.Box("Inner", view->GetTransform(), {50, 0}, {100, 20});
  inner->AddComponent<engine::RectMask>();
  s.Filled("InnerContent", inner->GetTransform(), {0, 0}, {300, 160}, Color::Green());
  s.Filled("After", nullptr, {-130, 0}, {20, 100}, Color::Blue());  // a later sibling: not clipped
  s.t.Frame();
  EXPECT_TRUE(Near(s.At(0, 25), kRed));
  EXPECT_TRUE(Near(s.At(-45, -25), kRed));
  EXPECT_TRUE(Near(s.At(-55, 0), kBlack));
  EXPECT_TRUE(Near(s.At(0, 35), kBlack));
  EXPECT_TRUE(Near(s.At(25, 0), kGreen));    // inside both
  EXPECT_TRUE(Near(s.At(30, 15), kRed));     // inside the outer only
  EXPECT_TRUE(Near(s.At(75, 0), kBlack));    // inside the inner only
  EXPECT_TRUE(Near(s.At(-130, 45), kBlue));  // the clip ended with the subtree
  rectMask->SetEnabled(false);
  s.t.Frame();
  EXPECT_TRUE(Near(s.At(-100, 0), kRed));
  EXPECT_TRUE(Near(s.At(75, 0), kGreen));
  EXPECT_TRUE(Near(s.At(50, 30), kRed));  // the inner mask still clips
}

TEST(UiSpriteMask, ShowsTheSubtreeOnlyWhereTheSpriteIsOpaque) {
  UiMaskScene s;
  engine::Image* shape = s.Filled("Mask", nullptr, {0, 0}, {100, 100}, Color::Blue());
  shape->SetSprite(HalfSprite(255));
  auto* mask = shape->GetGameObject()->AddComponent<engine::Mask>();
  mask->SetShowMaskGraphic(false);
  s.Filled("Content", shape->GetTransform(), {0, 0}, {200, 200}, Color::Red());
  s.Filled("After", nullptr, {120, 0}, {20, 20}, Color::Green());
  s.t.Frame();
  EXPECT_TRUE(Near(s.At(-25, 0), kRed));
  EXPECT_TRUE(Near(s.At(-45, 45), kRed));
  EXPECT_TRUE(Near(s.At(25, 0), kBlack));   // transparent half of the sprite
  EXPECT_TRUE(Near(s.At(-75, 0), kBlack));  // outside the mask's rect
  EXPECT_TRUE(Near(s.At(120, 0), kGreen));  // the mask ended with the subtree
  EXPECT_EQ(s.t.renderer->Frame().Width(), 320);
}

TEST(UiSpriteMask, MaskGraphicDrawsOnlyWhenShown) {
  UiMaskScene s;
  engine::Image* shape = s.Filled("Mask", nullptr, {0, 0}, {100, 100}, Color::Blue());
  shape->SetSprite(HalfSprite(255));
  auto* mask = shape->GetGameObject()->AddComponent<engine::Mask>();
  s.Filled("Content", shape->GetTransform(), {-30, 0}, {40, 40}, Color::Red());
  s.t.Frame();
  EXPECT_TRUE(Near(s.At(-30, 0), kRed));
  EXPECT_TRUE(Near(s.At(-5, 30), kBlue));  // the mask's own opaque half
  EXPECT_TRUE(Near(s.At(25, 0), kBlack));
  mask->SetShowMaskGraphic(false);
  s.t.Frame();
  EXPECT_TRUE(Near(s.At(-30, 0), kRed));
  EXPECT_TRUE(Near(s.At(-5, 30), kBlack));
}

TEST(UiSpriteMask, PartialAlphaScalesTheCoverageAndNestedMasksMultiply) {
  UiMaskScene s;
  engine::Image* outer = s.Filled("Outer", nullptr, {0, 0}, {100, 100}, Color::White());
  outer->SetSprite(HalfSprite(128));
  outer->GetGameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
  s.Filled("Content", outer->GetTransform(), {0, 0}, {200, 200}, Color::Red());
  s.t.Frame();
  Rgba8 half = s.At(-25, 20);
  EXPECT_NEAR(half.r, 128, 3);
  EXPECT_EQ(half.g, 0);
  // A nested mask (opaque in its own rect) inside the half-covered outer one stays at half.
  engine::Image* inner = s.Filled("Inner", outer->GetTransform(), {-25, -25}, {50, 50}, Color::White());
  inner->GetGameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
  s.Filled("InnerContent", inner->GetTransform(), {0, 0}, {200, 200}, Color::Green());
  s.t.Frame();
  Rgba8 nested = s.At(-25, -25);
  EXPECT_NEAR(nested.g, 128, 40);  // half green over the half red
  EXPECT_LT(nested.g, 200);
  EXPECT_TRUE(Near(s.At(25, -25), kBlack));  // the inner rect reaches no opaque outer pixels here
}

}  // namespace
