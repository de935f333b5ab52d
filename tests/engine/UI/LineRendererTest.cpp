/*
 * Renders line paths with an orthographic camera and samples single pixels to check width, caps,
 * joints, looping, coordinate space and degenerate input. A case sets positions and width, draws a
 * frame and then reads colours through a helper that turns world points into pixels. Changes to
 * the line or its transform show up in the pixels only after another frame. Bounds are read as
 * well, since they must enclose the thickness of the line and not just its points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/RenderTestScene.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace {

using engine::Color;
using engine::LineRenderer;
using engine::Rgba8;
using engine::Vector3;
using enginetest::Near;

constexpr Rgba8 kBackground{0, 0, 0, 255}, kPath{255, 128, 0, 255};

// A 640 x 360 screen and an orthographic camera of size 5: 36 pixels per world unit around the centre.
class UiLineRenderer : public ::testing::Test {
 protected:
  // The camera sits at z = -10 so that paths at z = 0 lie in front of it. Its black background
  // makes a pixel either clearly line or clearly empty.
  void SetUp() override {
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetMain(true);
    cam->SetOrthographicSize(5);
    cam->SetBackgroundColor(Color::Black());
    lineGo = engine::GameObject::Create("Path");
    line = lineGo->AddComponent<LineRenderer>();
    line->SetColor(Color(1, 128 / 255.0f, 0, 1));
  }
  // The pixel at a world point (x, y), offset by whole pixels.
  Rgba8 At(float x, float y, int dx = 0, int dy = 0) {
    // World y points up and pixel rows count down, hence the subtraction; a positive dy also moves
    // up. The casts drop fractions: At(1.8f, 2) gives 1.8 * 36 = 64.8, cut to 64, so pixel (384,
    // 108).
    return t.Pixel(320 + static_cast<int>(x * 36) + dx, 180 - static_cast<int>(y * 36) - dy);
  }

  enginetest::RenderTestScene t{640, 360};
  engine::GameObject* lineGo = nullptr;
  LineRenderer* line = nullptr;
};

TEST_F(UiLineRenderer, SegmentHasItsWidthAndCapsOfHalfAWidth) {
  line->SetPositions({{-3, 0, 0}, {3, 0, 0}});
  line->SetWidth(0.5f);  // 18 px: 9 px either side
  t.Frame();
  EXPECT_TRUE(Near(At(0, 0), kPath));
  // The edge lies 9 pixels from the centre line. Samples at 7 and 12 stay clear of the edge
  // pixels, where blending could give a mixed colour.
  EXPECT_TRUE(Near(At(0, 0, 0, 7), kPath));
  EXPECT_TRUE(Near(At(0, 0, 0, -7), kPath));
  EXPECT_TRUE(Near(At(0, 0, 0, 12), kBackground));
  EXPECT_TRUE(Near(At(0, 0, 0, -12), kBackground));
  EXPECT_TRUE(Near(At(3, 0, 6), kPath));  // the cap past the end point
  EXPECT_TRUE(Near(At(3, 0, 14), kBackground));
  EXPECT_TRUE(Near(At(-3, 0, -6), kPath));
  EXPECT_TRUE(Near(At(-3, 0, -14), kBackground));
}

TEST_F(UiLineRenderer, CornersHaveNoGapsAndDiagonalsFollowThePath) {
  line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 4, 0}});
  line->SetWidth(0.4f);
  t.Frame();
  EXPECT_TRUE(Near(At(1, 0), kPath));
  EXPECT_TRUE(Near(At(2, 1), kPath));
  // The half width is 0.2 * 36 = 7.2 pixels. This sample is about 7.07 pixels from the joint, just
  // within reach, and would be empty if the two segments merely met at the corner.
  EXPECT_TRUE(Near(At(2, 0, 5, -5), kPath));  // outer corner of the joint
  EXPECT_TRUE(Near(At(1, 3), kPath));         // the diagonal's middle
  EXPECT_TRUE(Near(At(1, 1), kBackground));
  EXPECT_TRUE(Near(At(0, 2), kBackground));  // no closing segment without loop
  // This point is about 0.71 units beyond the diagonal x + y = 4, far more than the half width of
  // 0.2.
  EXPECT_TRUE(Near(At(1.5f, 3.5f), kBackground));
}

TEST_F(UiLineRenderer, LoopClosesThePath) {
  line->SetPositions({{-2, -1, 0}, {2, -1, 0}, {0, 2, 0}});
  line->SetWidth(0.3f);
  t.Frame();
  EXPECT_TRUE(Near(At(-1, 0.5f), kBackground));
  line->SetLoop(true);
  t.Frame();
  EXPECT_TRUE(Near(At(-1, 0.5f), kPath));  // the middle of the closing segment (0,2)-(-2,-1)
  // Looping adds an outline segment but does not fill the triangle.
  EXPECT_TRUE(Near(At(0, 0), kBackground));
}

TEST_F(UiLineRenderer, LocalPositionsFollowTheTransformAndWorldOnesDoNot) {
  line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
  line->SetWidth(0.3f);
  // The line is in world space at this point, so moving its object by 2 must not move the drawn
  // path.
  lineGo->GetTransform()->SetPosition({0, 2, 0});
  t.Frame();
  EXPECT_TRUE(Near(At(0, 0), kPath));
  EXPECT_TRUE(Near(At(0, 2), kBackground));
  engine::Rect world = line->Bounds();
  // The path lies on y = 0, so bounds that include the thickness reach at least 0.15, half the
  // width, to either side.
  EXPECT_LE(world.YMin(), -0.15f);
  EXPECT_GE(world.YMax(), 0.15f);
  // In local space the end points pass through the transform: x = -1 and 1 become -2 and 2, and y
  // = 0 becomes 2.
  line->SetUseWorldSpace(false);
  lineGo->GetTransform()->SetLocalScale({2, 1, 1});
  t.Frame();
  EXPECT_TRUE(Near(At(0, 0), kBackground));
  EXPECT_TRUE(Near(At(0, 2), kPath));
  EXPECT_TRUE(Near(At(1.8f, 2), kPath));  // scaled to twice the length
  EXPECT_TRUE(Near(At(2.5f, 2), kBackground));
  engine::Rect local = line->Bounds();
  EXPECT_LE(local.XMin(), -2.0f);
  EXPECT_GE(local.XMax(), 2.0f);
  EXPECT_LE(local.YMin(), 2.0f - 0.15f);
  EXPECT_GE(local.YMax(), 2.0f + 0.15f);
}

TEST_F(UiLineRenderer, DegeneratePathsDrawNothingOrSkipTheEmptySegment) {
  line->SetWidth(0.5f);
  line->SetPositions({{0, 0, 0}});
  t.Frame();
  EXPECT_TRUE(Near(At(0, 0), kBackground));
  // The first two points coincide, so that segment has no direction. It must be skipped without
  // losing the real one after it.
  line->SetPositions({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}});
  t.Frame();
  EXPECT_TRUE(Near(At(1, 0), kPath));
  EXPECT_TRUE(Near(At(0, 2), kBackground));
  line->SetPosition(7, {5, 5, 0});  // out of range: ignored
  line->SetPosition(-1, {5, 5, 0});
  // Index 2 is the last valid one. Moving that point turns the path from horizontal to vertical,
  // which the two samples after the next frame confirm.
  line->SetPosition(2, {0, 2, 0});
  EXPECT_EQ(line->PositionCount(), 3);
  t.Frame();
  EXPECT_TRUE(Near(At(0, 1), kPath));
  EXPECT_TRUE(Near(At(1, 0), kBackground));
  // The smallest x in the path is 0, so the expected edge lies one full width of 0.5 outside the
  // points.
  EXPECT_EQ(line->Bounds().XMin(), -0.5f);
}

}  // namespace
