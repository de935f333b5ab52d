// 2D colliders: point overlap of boxes, circles and polygons in their own
// frames, world bounds, switching off, and the all-at-a-point query.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Math/Quaternion.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Physics2D/CircleCollider2D.h"
#include "engine/Physics2D/Physics2D.h"
#include "engine/Physics2D/PolygonCollider2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// gtest builds a new fixture for every test, so each one starts with its own scene, and the scene
// is freed with the fixture.
class Colliders2D : public ::testing::Test {
 protected:
  void SetUp() override { scene = std::make_unique<engine::Scene>("Colliders"); }
  // The transform is fully set before the collider is added, so the component starts at its final
  // place. Tests use the returned pointer but never delete it.
  template <class T>
  T* Make(Vector3 position, float degrees = 0.0f, Vector3 scale = Vector3::One()) {
    auto* go = engine::GameObject::Create("C");
    go->GetTransform()->SetPosition(position);
    go->GetTransform()->SetEulerAngles({0, 0, degrees});
    go->GetTransform()->SetLocalScale(scale);
    return go->AddComponent<T>();
  }
  std::unique_ptr<engine::Scene> scene;
};

TEST_F(Colliders2D, ARotatedBoxIsTestedInItsOwnFrame) {
  auto* box = Make<engine::BoxCollider2D>({10, 0, 0}, 45.0f);
  box->SetSize({4, 1});
  // The box is 4 by 1 around (10, 0). The point (11.3, 1.3) is 1.84 along the turned axis and
  // inside, while (11.3, -1.3) is 1.84 across it, where the half height is 0.5. The point (12, 0)
  // turns into (1.41, -1.41) and misses for the same reason.
  struct Case {
    Vector2 point;
    bool inside;
  };
  // Along the rotated long axis (45 degrees) the box reaches 2 units.
  for (Case c : {Case{{10, 0}, true}, Case{{11.3f, 1.3f}, true}, Case{{11.3f, -1.3f}, false},
                 Case{{12.0f, 0.0f}, false}, Case{{8.7f, -1.3f}, true}}) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
  }
  engine::Bounds b = box->GetBounds();
  // Both half sizes lean on the x axis by cos 45, so the upright bounds reach 2.5 * 0.7071 = 1.77,
  // less than the half length of 2.
  EXPECT_NEAR(b.extents.x, (2.0f + 0.5f) * 0.70710678f, 1e-4f);
  EXPECT_NEAR(b.center.x, 10.0f, 1e-5f);
}

TEST_F(Colliders2D, OffsetSizeAndScaleFollowTheTransformLive) {
  auto* box = Make<engine::BoxCollider2D>({0, 0, 0}, 0.0f, {2, 1, 1});
  box->SetOffset({1, 0});
  EXPECT_TRUE(box->OverlapPoint({3.0f, 0.5f}));  // (offset 1 + half size 0.5) * scale 2 = 3, edge included
  EXPECT_FALSE(box->OverlapPoint({3.1f, 0.0f}));
  // The right edge moves to (1 + 1) * 2 = 4, so 3.9 is now inside.
  box->SetSize({2, 1});
  EXPECT_TRUE(box->OverlapPoint({3.9f, 0.0f}));
  // Moving the object after the collider exists must shift its span from 0..4 to 100..104, so a
  // shape cached in world space would fail here.
  box->GetTransform()->SetPosition({100, 0, 5});
  EXPECT_FALSE(box->OverlapPoint({3.9f, 0.0f}));
  EXPECT_TRUE(box->OverlapPoint({103.9f, 0.0f}));
  // The offset is scaled too: 100 + 1 * 2 = 102. The depth comes from the transform.
  EXPECT_EQ(box->GetBounds().center, Vector3(102, 0, 5));
}

TEST_F(Colliders2D, CirclesStayRoundUnderAScale) {
  // The x scale of 3 must widen the circle in y as well, instead of making an ellipse.
  auto* circle = Make<engine::CircleCollider2D>({0, 0, 0}, 0.0f, {3, 1, 1});
  circle->SetRadius(1.0f);
  EXPECT_FLOAT_EQ(circle->WorldRadius(), 3.0f);
  EXPECT_TRUE(circle->OverlapPoint({0.0f, 2.9f}));
  // The distance is 2.1 * 1.414 = 2.97, just under the radius of 3. The next point is at 3.11.
  EXPECT_TRUE(circle->OverlapPoint({2.1f, 2.1f}));
  EXPECT_FALSE(circle->OverlapPoint({2.2f, 2.2f}));
  EXPECT_FLOAT_EQ(circle->GetBounds().extents.y, 3.0f);
}

TEST_F(Colliders2D, PolygonsUseTheirPathsWithEdgesIncluded) {
  auto* poly = Make<engine::PolygonCollider2D>({0, 0, 0});
  poly->SetPoints({{0, 0}, {4, 0}, {0, 4}});
  EXPECT_TRUE(poly->OverlapPoint({1, 1}));
  EXPECT_TRUE(poly->OverlapPoint({2, 2}));  // on the slanted edge
  EXPECT_FALSE(poly->OverlapPoint({3, 3}));
  // The second path is a separate square that the triangle does not reach, so (11, 11) can only be
  // found through it, and the bounds must cover both paths.
  poly->SetPath(1, {{10, 10}, {12, 10}, {12, 12}, {10, 12}});
  EXPECT_TRUE(poly->OverlapPoint({11, 11}));
  EXPECT_EQ(poly->GetBounds().Max(), Vector3(12, 12, 0));
}

TEST_F(Colliders2D, APointOverTwoCollidersFindsBothAndDisabledOnesNone) {
  auto* box = Make<engine::BoxCollider2D>({0, 0, 0});
  box->SetSize({2, 2});
  auto* circle = Make<engine::CircleCollider2D>({0.5f, 0, 0});
  auto* far = Make<engine::BoxCollider2D>({50, 0, 0});
  auto hits = engine::Physics2D::OverlapPointAll({0.4f, 0.1f});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NE(std::find(hits.begin(), hits.end(), box), hits.end());
  EXPECT_NE(std::find(hits.begin(), hits.end(), circle), hits.end());
  // Both colliders lie under the point at the same depth, and the single query is expected to give
  // the box, which was made first.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.4f, 0.1f}), box);
  box->SetEnabled(false);
  EXPECT_FALSE(box->OverlapPoint({0.4f, 0.1f}));
  // The box was switched off by its component, the circle goes by its whole object, and the query
  // must respect both.
  circle->GetGameObject()->SetActive(false);
  EXPECT_TRUE(engine::Physics2D::OverlapPointAll({0.4f, 0.1f}).empty());
  // A hit elsewhere shows that the empty result came from the switched-off colliders and not from
  // a query that finds nothing.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({50, 0}), far);
}

}  // namespace
