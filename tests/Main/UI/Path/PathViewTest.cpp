/*
 * Checks paths built from marker points: the position and angle at a distance along them, and the
 * bending of a designed path onto a new start and end. The fixture builds a view over marker
 * objects, and waking the view is what builds its path. The same distances are put to the view and
 * to a plain Path through their common interface, so both must give the same answers. The other
 * tests cover coincident, nearly equal and destroyed points, and what a bend leaves for the next
 * one.
 */
#include "Main/UI/Path/PathView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Main/UI/Path/LocalPathView.h"
#include "Main/UI/Path/Path.h"
#include "Main/UI/Path/PathPointView.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PresentPathView : public ::testing::Test {
 protected:
  // A path view under `parent` (placed at `offset`) with one marker per point.
  template <class View = game::PathView>
  View* MakePath(const std::vector<Vector3>& points, Vector3 offset = {}) {
    auto* root = engine::GameObject::Create("Path");
    root->GetTransform()->SetPosition(offset);
    // The root stays inactive while it is put together, so the view does not wake before it has
    // its markers.
    root->SetActive(false);
    auto* view = root->AddComponent<View>();
    std::vector<game::PathPointView*> markers;
    for (const Vector3& p : points) {
      auto* marker = engine::GameObject::Create("Point", root->GetTransform());
      // Markers are placed relative to the root, so their world places are shifted by the offset
      // while their local places are not.
      marker->GetTransform()->SetLocalPosition(p);
      markers.push_back(marker->AddComponent<game::PathPointView>());
    }
    view->SetPoints(markers);
    root->SetActive(true);  // wakes: the path is built
    return view;
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Paths"};
};

TEST_F(PresentPathView, PositionsAlongTheDesignedPath) {
  game::PathView* view = MakePath({{0, 0, 0}, {3, 4, 0}, {3, 10, 0}});
  game::Path path({{0, 0, 0}, {3, 4, 0}, {3, 10, 0}});
  struct Case {
    float distance;
    Vector3 expected;
  };
  // The segments are 5 and 6 long, 11 in all. Distance 8 is 3 into the second one, giving (3, 7),
  // and 2.5 is halfway along the first, giving (1.5, 2). Distances below 0 stop at the first point
  // and those above 11 at the last.
  const Case cases[] = {{5, {3, 4, 0}}, {8, {3, 7, 0}}, {20, {3, 10, 0}}, {-1, {0, 0, 0}}, {0, {0, 0, 0}},
                        {2.5f, {1.5f, 2, 0}}, {11, {3, 10, 0}}};
  for (const game::IPath* p : {static_cast<const game::IPath*>(view), static_cast<const game::IPath*>(&path)}) {
    EXPECT_FLOAT_EQ(p->TotalDistance(), 11.0f);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.distance);
      ExpectNear(p->GetPosition(c.distance), c.expected);
    }
  }
}

TEST_F(PresentPathView, CoincidentMarkersNeverGiveNaN) {
  struct Case {
    std::vector<Vector3> points;
    float distance;
    Vector3 expected;
  };
  // A share of a zero-length segment would be a division by zero, hence the repeated points at the
  // start, at the end and throughout. In the second case the first segment adds nothing, so 2.5 is
  // half of the remaining 5, at (2.5, 3).
  const Case cases[] = {
      {{{1, 1, 0}, {1, 1, 0}, {4, 5, 0}}, 0, {1, 1, 0}},     // the flight starts on a zero-length first segment
      {{{1, 1, 0}, {1, 1, 0}, {4, 5, 0}}, 2.5f, {2.5f, 3, 0}},
      {{{0, 0, 0}, {3, 4, 0}, {3, 4, 0}}, 5, {3, 4, 0}},     // a zero-length last segment
      {{{0, 0, 0}, {3, 4, 0}, {3, 4, 0}}, 9, {3, 4, 0}},
      {{{2, 2, 0}, {2, 2, 0}}, 0, {2, 2, 0}},                // a path of no length at all
      {{{2, 2, 0}, {2, 2, 0}}, 1, {2, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.points.size() << " points at " << c.distance);
    game::PathView* view = MakePath(c.points);
    const Vector3 p = view->GetPosition(c.distance);
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    ExpectNear(p, c.expected);
  }
}

TEST_F(PresentPathView, BendingToEqualEndsKeepsEveryPointFinite) {
  game::PathView* view = MakePath({{0, 0, 0}, {1, 2, 0}, {4, 0, 0}});
  // The new line has no length and so no direction to lay points along. The whole path is expected
  // to collapse onto (5, 5, 0), with a total of 0 and the same position at every distance tried.
  view->TransformByStartEnd({5, 5, 0}, {5, 5, 0});
  EXPECT_FLOAT_EQ(view->TotalDistance(), 0.0f);
  ExpectNear(view->GetPosition(0), {5, 5, 0});
  ExpectNear(view->GetPosition(3), {5, 5, 0});
}

TEST_F(PresentPathView, PathDropsNearDuplicatePointsKeepingTheLaterOne) {
  // The first two points are 0.005 apart and count as one; the later of them is kept, so the path
  // starts at (0, 0.005, 0) and not at the first point given.
  game::Path path({{0, 0, 0}, {0, 0.005f, 0}, {1, 0, 0}});
  ASSERT_EQ(path.Positions().size(), 2u);
  ExpectNear(path.Positions()[0], {0, 0.005f, 0});
  ExpectNear(path.Positions()[1], {1, 0, 0});
  // Three points 0.004 apart form a run, and only its last one, at 0.008, survives next to the far
  // point.
  game::Path chain({{0, 0, 0}, {0.004f, 0, 0}, {0.008f, 0, 0}, {2, 0, 0}});
  ASSERT_EQ(chain.Positions().size(), 2u);
  ExpectNear(chain.Positions()[0], {0.008f, 0, 0});
}

TEST_F(PresentPathView, AngleIsTheSegmentDirectionInTheXzPlane) {
  // The first segment goes equally along x and z, which is 45 degrees, and is about 1.41 long, so
  // distance 2 already lies on the second one, straight along z at 90. Past the end the last
  // segment's angle holds.
  game::Path path({{0, 0, 0}, {1, 0, 1}, {1, 0, 3}});
  EXPECT_NEAR(path.GetAngle(0.5f), 45.0f, 1e-3f);
  EXPECT_NEAR(path.GetAngle(2.0f), 90.0f, 1e-3f);
  EXPECT_NEAR(path.GetAngle(50.0f), 90.0f, 1e-3f);
}

TEST_F(PresentPathView, StraightPathBendsOntoTheNewLineAtTheSameShares) {
  game::PathView* view = MakePath({{0, 0, 3}, {1, 0, 3}, {3, 0, 3}, {4, 0, 3}});
  view->TransformByStartEnd({0, 0, 9}, {0, 8, 9});
  const auto& p = view->Positions();
  ASSERT_EQ(p.size(), 4u);
  ExpectNear(p[0], {0, 0, 0});
  ExpectNear(p[1], {0, 2, 0});
  ExpectNear(p[2], {0, 6, 0});
  ExpectNear(p[3], {0, 8, 0});
  EXPECT_FLOAT_EQ(view->TotalDistance(), 8.0f);
}

TEST_F(PresentPathView, InnerPointsKeepTheirSideAndPointsPastTheEndGoLeft) {
  // Along +x: (2, 1) is left, (2, -1) right, (6, -1) past the end on the right.
  game::PathView* view = MakePath({{0, 0, 0}, {2, 1, 0}, {2, -1, 0}, {6, -1, 0}, {4, 0, 0}});
  view->TransformByStartEnd({0, 0, 0}, {0, 8, 0});  // the new line runs along +y: left is -x
  const auto& p = view->Positions();
  ASSERT_EQ(p.size(), 5u);
  ExpectNear(p[1], {-1, 4, 0});
  ExpectNear(p[2], {1, 4, 0});
  // Past the end: left of the new line, whichever side it was on.
  ExpectNear(p[3], {-1, 12, 0});
  ExpectNear(p[4], {0, 8, 0});
}

TEST_F(PresentPathView, BentMarkersKeepTheirOverridesForTheNextBend) {
  game::PathView* view = MakePath({{0, 0, 0}, {2, 1, 0}, {4, 0, 0}}, {10, 10, 0});
  view->TransformByStartEnd({0, 0, 0}, {0, 4, 0});
  for (game::PathPointView* marker : view->Points()) EXPECT_TRUE(marker->HasOverride());
  ExpectNear(view->Points()[1]->Position(), {-1, 2, 0});
  // The next bend measures from the bent places, not the designed ones.
  view->TransformByStartEnd({0, 0, 0}, {8, 0, 0});
  ExpectNear(view->Positions()[1], {4, 1, 0});
  // Building again must read the overrides left by the bend; read from the designed places, the
  // middle marker would be back at (12, 11, 0).
  view->Build();
  ExpectNear(view->Positions()[1], {4, 1, 0});
}

TEST_F(PresentPathView, LocalPathReadsTheMarkersLocalPositions) {
  // Both paths have the same markers under a root at x 100, so only the choice of world or local
  // positions can tell their first points apart.
  auto* world = MakePath({{0, 0, 0}, {3, 4, 0}}, {100, 0, 0});
  auto* local = MakePath<game::LocalPathView>({{0, 0, 0}, {3, 4, 0}}, {100, 0, 0});
  ExpectNear(world->Positions()[0], {100, 0, 0});
  ExpectNear(local->Positions()[0], {0, 0, 0});
  ExpectNear(local->GetPosition(5), {3, 4, 0});
}

TEST_F(PresentPathView, MarkerHidesItsRendererWhenItWakes) {
  auto* marker = engine::GameObject::Create("Marker");
  // Switched off until both components are attached, so that the marker finds the renderer when it
  // wakes.
  marker->SetActive(false);
  auto* renderer = marker->AddComponent<engine::SpriteRenderer>();
  marker->AddComponent<game::PathPointView>();
  marker->SetActive(true);
  EXPECT_FALSE(renderer->Enabled());
}

TEST_F(PresentPathView, DestroyedMarkersAreLeftOut) {
  game::PathView* view = MakePath({{0, 0, 0}, {3, 4, 0}, {3, 10, 0}});
  // Destroyed at once, without a frame in between, so Build meets a marker that is already gone.
  // The path then runs straight from (0, 0) to (3, 10), with a length of about 10.44 instead of
  // 11.
  engine::Object::DestroyImmediate(view->Points()[1]->GetGameObject());
  view->Build();
  EXPECT_EQ(view->Positions().size(), 2u);
  EXPECT_NEAR(view->TotalDistance(), std::sqrt(9.0f + 100.0f), 1e-4f);
}

}  // namespace
