// Rect transforms: the rect from anchors, pivot, anchored position and size.
#include <gtest/gtest.h>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"

namespace {

// Gives each test its own scene and a 400 by 300 root whose edges lie at x -200 and 200 and y -150
// and 150. The expected numbers in the tests are worked from those edges.
class RectTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = engine::GameObject::CreateWithRect("Canvas")->GetRectTransform();
    parent->SetSizeDelta({400, 300});  // a root's rect is its size: (-200, -150, 400, 300)
  }
  engine::Scene scene{"Rects"};
  engine::RectTransform* parent = nullptr;
};

void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-4f);
  EXPECT_NEAR(r.y, y, 1e-4f);
  EXPECT_NEAR(r.width, w, 1e-4f);
  EXPECT_NEAR(r.height, h, 1e-4f);
}

// Size is the anchor span times the parent's size plus the size delta. The lower-left corner is
// the anchor point plus the anchored position minus pivot times size. For "offset pivot" the
// anchor point is (0, 0) and the size 40, so x = 8 - 0.25 * 40 = -2 and y = 4 - 0.75 * 40 = -26.
TEST_F(RectTransformTest, RectInParentFromAnchorsAndPivot) {
  struct Case {
    const char* name;
    engine::Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    engine::Rect inParent;  // lower-left corner and size, in the parent's space
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
      {"stretched with margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -140, 380, 280}},
      {"top left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}, {-190, 120, 50, 20}},
      {"bottom right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {30, 30}, {165, -145, 30, 30}},
      {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 40}, {-200, 0, 400, 40}},
      {"offset pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {8, 4}, {40, 40}, {-2, -26, 40, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* child = engine::GameObject::CreateWithRect(c.name, parent)->GetRectTransform();
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetAnchoredPosition(c.anchored);
    child->SetSizeDelta(c.sizeDelta);

    engine::Rect pure = engine::RectTransform::RectInParent(parent->GetRect(), c.anchorMin, c.anchorMax,
                                                            c.anchored, c.sizeDelta, c.pivot);
    ExpectRect(pure, c.inParent.x, c.inParent.y, c.inParent.width, c.inParent.height);
    // The object's own rect is around its pivot, which sits at its local position.
    engine::Rect own = child->GetRect();
    // For "top left" the pivot sits at (-190, 140), so the rect (-190, 120) in the parent becomes
    // (0, -20) around the pivot.
    engine::Vector3 p = child->LocalPosition();
    ExpectRect(own, c.inParent.x - p.x, c.inParent.y - p.y, c.inParent.width, c.inParent.height);
    engine::Vector3 corners[4];
    child->GetWorldCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right. The root adds no offset, so world
    // numbers equal those in the parent's space.
    EXPECT_NEAR(corners[0].x, c.inParent.x, 1e-4f);
    EXPECT_NEAR(corners[2].y, c.inParent.y + c.inParent.height, 1e-4f);
  }
}

TEST_F(RectTransformTest, OffsetsAndParentResizing) {
  auto* child = engine::GameObject::CreateWithRect("Fill", parent)->GetRectTransform();
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  // Offsets are distances from the anchored corners: left -200 + 10 = -190, right 200 - 30 = 170,
  // so the width is 360. The size delta is the max offset minus the min offset.
  EXPECT_EQ(child->OffsetMin(), engine::Vector2(10, 20));
  EXPECT_EQ(child->OffsetMax(), engine::Vector2(-30, -40));
  EXPECT_EQ(child->SizeDelta(), engine::Vector2(-40, -60));
  ExpectRect(
      engine::RectTransform::RectInParent(parent->GetRect(), child->AnchorMin(), child->AnchorMax(),
                                          child->AnchoredPosition(), child->SizeDelta(), child->Pivot()),
      -190, -130, 360, 240);

  parent->SetSizeDelta({800, 600});
  // The size must follow the parent with no layout step in between: 800 - 40 = 760 and 600 - 60 =
  // 540.
  ExpectRect(child->GetRect(), -380, -270, 760, 540);
  EXPECT_NEAR(child->Position().x, -10.0f, 1e-4f);  // centre of (-390 .. 370)

  // SetLocalPosition works through the anchored position.
  child->SetLocalPosition({5, 6, 7});
  EXPECT_TRUE(engine::Vector3::Approximately(child->LocalPosition(), {5, 6, 7}));
  // Anchors that span the parent and a centred pivot put the anchor point at the parent's centre,
  // so x and y carry over unchanged. The anchored position has no z.
  EXPECT_EQ(child->AnchoredPosition(), engine::Vector2(5, 6));

  child->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(child->GetRect().width, 100.0f, 1e-4f);
  child->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top, 10, 50);
  EXPECT_EQ(child->AnchorMin().y, 1.0f);
  EXPECT_NEAR(child->GetRect().height, 50.0f, 1e-4f);
  engine::Vector3 corners[4];
  child->GetWorldCorners(corners);
  // Corner 1 is the upper left; the parent's top is now at 300.
  EXPECT_NEAR(corners[1].y, 300.0f - 10.0f, 1e-4f);  // top edge 10 below the parent's top
}

}  // namespace
