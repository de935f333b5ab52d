/*
 * Checks rectangle placement from anchors and pivots up to layout groups and scrolling, by
 * comparing world rectangles or anchored positions with values worked out by hand. A root rect is
 * centred on the world origin, so its edges are plus and minus half its size, and the expected
 * numbers start from there. Layout groups place their children only once a rebuild has run, so the
 * cases force one before measuring. The clamped scroll case responds directly to setters and drag
 * calls, while spring and inertia need the loop to be stepped.
 */
#include <gtest/gtest.h>

#include "engine/Events/PointerEventData.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Supplies a virtual clock and a scene, so that motion over time depends only on the frames a case
// steps through.
class UiRectSuite : public ::testing::Test {
 protected:
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"UiRect"};
  // Creates an object with a rect of the given size under the parent, or a root when the parent is
  // null. Anchors and pivot keep their defaults, which centre it.
  RectTransform* MakeRect(const char* name, RectTransform* parent, Vector2 size) {
    auto* go = engine::GameObject::CreateWithRect(name, parent);
    auto* rt = go->GetRectTransform();
    rt->SetSizeDelta(size);
    return rt;
  }
  // Builds an axis-aligned rectangle from two opposite corners, index 0 as the minimum and index 2
  // as the maximum. This holds only while the rect is not rotated.
  static engine::Rect WorldRect(RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
  }
};

// The anchors are fractions of the parent's rect, and x0, y0, x1 and y1 are the expected world
// edges. On a stretched axis, size is added to the span between the anchors, so -20 means 20 units
// smaller than the parent.
struct RectCase {
  const char* label;
  Vector2 anchorMin, anchorMax, pivot, position, size;
  float x0, y0, x1, y1;
};

TEST_F(UiRectSuite, AnchorsAndPivotsGiveTheExpectedWorldRects) {
  // The parent is 400 x 300 around the world origin.
  const RectCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, -50, -25, 50, 25},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, -190, -130, -90, -80},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, -190, -140, 190, 140},
      {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, 140, 90, 190, 140},
      {"top stretch", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 40}, -200, 105, 200, 145},
      {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {30, 0}, {60, 40}, 30, -40, 90, 0},
  };
  RectTransform* parent = MakeRect("Parent", nullptr, {400, 300});
  // For "top stretch", both anchors sit on the parent's top edge at y = 150. The offset of -5 puts
  // the top pivot at 145, and a height of 40 puts the bottom at 105. Across, the anchors span the
  // full 400 units.
  for (const RectCase& c : cases) {
    RectTransform* child = MakeRect(c.label, parent, c.size);
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetAnchoredPosition(c.position);
    engine::Rect r = WorldRect(child);
    EXPECT_NEAR(r.XMin(), c.x0, 1e-3) << c.label;
    EXPECT_NEAR(r.YMin(), c.y0, 1e-3) << c.label;
    EXPECT_NEAR(r.XMax(), c.x1, 1e-3) << c.label;
    EXPECT_NEAR(r.YMax(), c.y1, 1e-3) << c.label;
  }
  // A scaled, moved parent scales its children's world rects.
  parent->SetLocalScale({2, 2, 1});
  parent->SetAnchoredPosition({100, 0});
  // The child is 100 x 50 in its parent's units, hence 200 x 100 in the world. Centred on the
  // moved parent at x = 100, it runs from 0 to 200 across and starts at y = -50.
  RectTransform* child = MakeRect("scaled", parent, {100, 50});
  engine::Rect r = WorldRect(child);
  EXPECT_NEAR(r.XMin(), 0, 1e-3);
  EXPECT_NEAR(r.XMax(), 200, 1e-3);
  EXPECT_NEAR(r.YMin(), -50, 1e-3);
}

TEST_F(UiRectSuite, VerticalLayoutGroupPlacesThreeChildren) {
  RectTransform* parent = MakeRect("List", nullptr, {200, 300});
  auto* group = parent->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->SetPadding({10, 10, 10, 10});
  group->SetSpacing(5);
  // The children need 180 of the 300 units. With expansion on, the spare 120 would be shared out
  // and the heights would no longer match the preferred ones.
  group->SetChildForceExpandHeight(false);
  float heights[3] = {40, 60, 50};
  RectTransform* items[3];
  for (int i = 0; i < 3; ++i) {
    // The 10 x 10 size is a dummy: the group replaces the width with the padded parent width and
    // the height with the preferred one.
    items[i] = MakeRect("Item", parent, {10, 10});
    items[i]->GetGameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(heights[i]);
  }
  // Runs the layout at once, so the rects can be measured without stepping a frame.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
  // From the parent's top (y = 150): 10 padding, then 40, 5, 60, 5, 50.
  float tops[3] = {140, 95, 30};
  for (int i = 0; i < 3; ++i) {
    engine::Rect r = WorldRect(items[i]);
    EXPECT_NEAR(r.YMax(), tops[i], 1e-3) << i;
    EXPECT_NEAR(r.height, heights[i], 1e-3) << i;
    // The parent's left edge is at -100, so 10 of padding gives -90, and 200 less both paddings
    // leaves a width of 180.
    EXPECT_NEAR(r.XMin(), -90, 1e-3) << i;
    EXPECT_NEAR(r.width, 180, 1e-3) << i;
  }
  // Axis 1 is vertical. The preferred size of the list counts both paddings and the two gaps, 180
  // in total.
  EXPECT_NEAR(engine::LayoutRebuilder::SizesOf(parent, 1).preferred, 10 + 40 + 5 + 60 + 5 + 50 + 10, 1e-3);
}

TEST_F(UiRectSuite, HorizontalAndGridGroupsPlaceChildren) {
  RectTransform* row = MakeRect("Row", nullptr, {300, 100});
  auto* h = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  h->SetSpacing(10);
  // With size control off in both directions, the children keep their own sizes and the group only
  // positions them.
  h->SetChildControlWidth(false);
  h->SetChildControlHeight(false);
  h->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  RectTransform* a = MakeRect("A", row, {50, 20});
  RectTransform* b = MakeRect("B", row, {70, 20});
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // Content 130 wide, centred in 300: starts at -65.
  EXPECT_NEAR(WorldRect(a).XMin(), -65, 1e-3);
  // The second child starts after the first and one gap: -65 + 50 + 10 = -5. Its height of 20 is
  // centred, so its bottom lies at -10.
  EXPECT_NEAR(WorldRect(b).XMin(), -5, 1e-3);
  EXPECT_NEAR(WorldRect(b).YMin(), -10, 1e-3);

  // Two cells and one gap fill the width exactly: 100 + 20 + 100 = 220. The third cell must
  // therefore wrap to a second row.
  RectTransform* grid = MakeRect("Grid", nullptr, {220, 220});
  auto* g = grid->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
  g->SetCellSize({100, 100});
  g->SetSpacing({20, 20});
  RectTransform* cells[3];
  for (auto*& c : cells) c = MakeRect("Cell", grid, {1, 1});
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  EXPECT_NEAR(WorldRect(cells[0]).XMin(), -110, 1e-3);
  EXPECT_NEAR(WorldRect(cells[1]).XMin(), 10, 1e-3);
  // The second row starts one cell and one gap below the top edge: 110 - 100 - 20 = -10.
  EXPECT_NEAR(WorldRect(cells[2]).YMax(), -10, 1e-3);
  EXPECT_NEAR(WorldRect(cells[2]).width, 100, 1e-3);
}

TEST_F(UiRectSuite, ScrollRectClampsAndScrolls) {
  RectTransform* view = MakeRect("View", nullptr, {200, 200});
  // Width 0 with anchors stretched across makes the content as wide as the view. Its height of 600
  // leaves 600 - 200 = 400 units to scroll.
  RectTransform* content = MakeRect("Content", view, {0, 600});
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  // With anchors and pivot at the top, the anchored y equals the distance scrolled down: 0 at the
  // top, 400 at the bottom. The normalized position runs the other way, from 1 to 0.
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(engine::MovementType::Clamped);
  // Without inertia the content stays where a drag leaves it, so exact positions can be checked.
  scroll->SetInertia(false);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-3);

  // Dragging down by 300 from the middle: clamped at the top.
  engine::PointerEventData e;
  // The drag is measured between event positions, so one event object is reused and its position
  // is set before the call. From y = 200, a drag of -300 would end at -100 and is held at 0.
  e.position = {0, 0};
  scroll->OnBeginDrag(e);
  e.position = {0, -300};
  scroll->OnDrag(e);
  scroll->OnEndDrag(e);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4);
  // Dragging up by 150 scrolls by 150.
  e.position = {0, 0};
  scroll->OnBeginDrag(e);
  e.position = {0, 150};
  scroll->OnDrag(e);
  scroll->OnEndDrag(e);
  EXPECT_NEAR(content->AnchoredPosition().y, 150, 1e-3);
  // 150 of 400 units scrolled leaves 1 - 150 / 400 = 0.625.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.625f, 1e-4);
}

TEST_F(UiRectSuite, ElasticScrollRectSpringsBackAndInertiaGlides) {
  RectTransform* view = MakeRect("View", nullptr, {200, 200});
  RectTransform* content = MakeRect("Content", view, {0, 600});
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  content->SetAnchoredPosition({0, -80});  // pulled past the top
  // Two seconds of frames give the spring time to settle, and the tolerance of half a unit allows
  // for a small remainder.
  loop.StepFrames(120, 1.0 / 60.0);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5);
  // A positive y velocity moves the content up, further down the list. The first frame must
  // already show motion and the next 60 more of it, while the speed falls below its starting
  // value.
  scroll->SetVelocity({0, 600});
  loop.StepFrame(1.0 / 60.0);
  float after1 = content->AnchoredPosition().y;
  EXPECT_GT(after1, 0);
  loop.StepFrames(60, 1.0 / 60.0);
  EXPECT_GT(content->AnchoredPosition().y, after1);
  EXPECT_LT(scroll->Velocity().y, 600);
}

}  // namespace
