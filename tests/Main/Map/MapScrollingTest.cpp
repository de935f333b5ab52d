// Dragging the map camera: inertia, its stop, the bounds, the scrolling
// event, and the world map's page snap.
#include "Main/Map/MapScrolling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Main/Map/GlobalMapScrolling.h"
#include "Main/Map/MapDragHandler.h"
#include "engine/Physics2D/Bounds.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UpdatePhase.h"

namespace {

// A map 36 units wide and 10 high, seen by a 16:9 camera of size 5: the
// camera's x ranges over about ±9.11.
class MapScrollingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* cameraObject = engine::GameObject::Create("Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height, so 5 shows 10 units, exactly the height of
    // the map. Half the width follows from the aspect: 5 × 16/9 is about 8.89.
    camera->SetOrthographicSize(5.0f);
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* zone = engine::GameObject::Create("DragZone");
    zone->AddComponent<engine::BoxCollider2D>();
    drag = zone->AddComponent<game::MapDragHandler>();
  }
  // The tweens are held statically and not by the scene, so a snap left running would otherwise
  // reach into the next test.
  void TearDown() override { engine::Tweens::Reset(); }

  // Builds a scroller of either kind on the fixture's camera and drag handler. The listener is
  // added last, so events raised by the set-up itself are not in `events`.
  template <class T>
  T* MakeScroller() {
    auto* scroller = engine::GameObject::Create("Scroller")->AddComponent<T>();
    scroller->DragHandler = drag;
    scroller->Initialize(camera);
    // Bounds takes a centre and a size: 36 units around 0 put the edges at ±18, and the camera
    // stops half a view short of them, at -18 + 8.89 = -9.11 on the left.
    scroller->SetLimits(engine::Bounds({0.0f, 0.0f, 0.0f}, {36.0f, 10.0f, 0.0f}));
    scroller->MAP_SCROLLING.Add({this, &MapScrollingFixture::OnScrolling});
    return scroller;
  }
  void OnScrolling(bool value) { events.push_back(value); }
  float X() const { return camera->GetTransform()->Position().x; }

  // Members are destroyed in reverse order, so the loop outlives the scene. The camera and the
  // handler are plain pointers to components of scene objects and are not deleted here.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Map"};
  engine::Camera* camera = nullptr;
  game::MapDragHandler* drag = nullptr;
  std::vector<bool> events;
};

TEST_F(MapScrollingFixture, InertiaGlidesDampsAndStopsWithOneEventOfItsEnd) {
  auto* scroller = MakeScroller<game::MapScrolling>();
  const float halfWidth = 5.0f * camera->Aspect();
  EXPECT_FLOAT_EQ(scroller->CameraPositionBounds.first, -18.0f + halfWidth);
  EXPECT_FLOAT_EQ(X(), scroller->CameraPositionBounds.first) << "starts at the left limit";
  scroller->SetPosition(0.0f);
  // Drags come in pixels. Multiplying by PixelPerUnit makes this one 0.1 world units whatever the
  // ratio, and the speed keeps the finger's sign while the camera moves the opposite way.
  drag->ON_MAP_DRAG.Invoke({-0.1f * scroller->PixelPerUnit, 0.0f});  // the finger moves left: the map follows
  EXPECT_FLOAT_EQ(scroller->CameraSpeed, -0.1f);
  scroller->Step();
  EXPECT_FLOAT_EQ(X(), 0.1f);
  // The step moves by the full 0.1 first and damps afterwards: 0.1 × 0.95 = 0.095 is the next
  // frame's move.
  EXPECT_FLOAT_EQ(scroller->CameraSpeed, -0.095f) << "damped per frame";
  int frames = 1;
  // One step is already done, so the count starts at 1. The limit of 500 ends the loop if the
  // scroller never comes to rest.
  while (scroller->IsMoving() && frames < 500) {
    scroller->Step();
    ++frames;
  }
  // 0.1 × 0.95^n ≤ 0.01 after 45 moving frames, then one frame to stop.
  EXPECT_EQ(frames, 46);
  EXPECT_EQ(std::count(events.begin(), events.end(), false), 1);
  // Each moving frame raises true again, while the end raises false a single time: 45 + 1 events
  // for the 46 frames.
  EXPECT_EQ(std::count(events.begin(), events.end(), true), 45);
  scroller->Step();
  EXPECT_EQ(std::count(events.begin(), events.end(), false), 1) << "no second end";
}

TEST_F(MapScrollingFixture, ADragIntoABoundStopsDead) {
  auto* scroller = MakeScroller<game::MapScrolling>();
  // The camera starts 0.05 short of the right bound and the drag asks for a whole unit, so the
  // step has to be cut to the bound. The speed then drops to 0 at once instead of being damped to
  // -0.95.
  scroller->SetPosition(scroller->CameraPositionBounds.second - 0.05f);
  drag->ON_MAP_DRAG.Invoke({-1.0f * scroller->PixelPerUnit, 0.0f});
  scroller->Step();
  EXPECT_FLOAT_EQ(X(), scroller->CameraPositionBounds.second);
  EXPECT_EQ(scroller->CameraSpeed, 0.0f);
  scroller->Step();
  // The cut step still counts as a movement and raises true. The end is reported by the following
  // step.
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(MapScrollingFixture, PositionsClampBelowTheMinimumFirstEvenOnANarrowMap) {
  auto* scroller = MakeScroller<game::MapScrolling>();
  // A width of 10 puts the edges at ±5, less than half a view, so the limits cross: the minimum is
  // -5 + 8.89 = 3.89 and the maximum -3.89. std::clamp is undefined for such a pair.
  scroller->SetLimits(engine::Bounds({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.0f}));  // narrower than the view
  const auto [minimum, maximum] = scroller->CameraPositionBounds;
  ASSERT_GT(minimum, maximum);
  // One limit is applied per call: -100 lies below the minimum and stays at 3.89, although that is
  // above the maximum. 100 passes the minimum test and is cut to -3.89.
  scroller->SetPosition(-100.0f);
  EXPECT_FLOAT_EQ(X(), minimum);
  scroller->SetPosition(100.0f);
  EXPECT_FLOAT_EQ(X(), maximum);
}

class PagedScrolling : public MapScrollingFixture {
 protected:
  // Lays three islands 8 units apart and starts at the first one. All three lie inside the
  // camera's ±9.11, so the bounds do not shift a snapped page.
  game::GlobalMapScrolling* MakePaged() {
    auto* scroller = MakeScroller<game::GlobalMapScrolling>();
    islands.clear();
    for (float x : {-8.0f, 0.0f, 8.0f}) {
      auto* island = engine::GameObject::Create("Island");
      island->GetTransform()->SetPosition({x, 0.0f, 0.0f});
      islands.push_back(island->GetTransform());
    }
    scroller->SetIslands(islands);
    scroller->SetPosition(-8.0f);
    return scroller;
  }
  // Advances the tweens alone, in steps of 1/60 s. The engine loop is not stepped, so the snap
  // moves on without a frame of the scene.
  void Tween(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) engine::Tweens::Update(engine::UpdatePhase::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
  }
  std::vector<engine::Transform*> islands;
};

TEST_F(PagedScrolling, AFlickTurnsOnePageButNotPastEitherEnd) {
  auto* scroller = MakePaged();
  // Drag and release follow each other with no frame between them, which makes this a flick: 40
  // pixels are enough to turn a page where there is one.
  drag->ON_MAP_DRAG.Invoke({40.0f, 0.0f});  // to the right, at the first page
  drag->ON_MAP_END_DRAG.Invoke();
  Tween(0.3f);
  EXPECT_EQ(scroller->IndexPage(), 0);
  EXPECT_FLOAT_EQ(X(), -8.0f);
  drag->ON_MAP_DRAG.Invoke({-40.0f, 0.0f});
  drag->ON_MAP_END_DRAG.Invoke();
  // No tween update has run since the first release, so the snap to page 1 is still at its start.
  // Were this flick accepted, the index would be 2.
  drag->ON_MAP_DRAG.Invoke({-40.0f, 0.0f});
  drag->ON_MAP_END_DRAG.Invoke();  // during the snap: turns nothing
  EXPECT_EQ(scroller->IndexPage(), 1);
  Tween(0.3f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  // The flag still reads true after the snap has ended.
  EXPECT_TRUE(scroller->IsChangeIndex());
  scroller->SetIndex(2);
  drag->ON_MAP_DRAG.Invoke({-40.0f, 0.0f});
  drag->ON_MAP_END_DRAG.Invoke();
  EXPECT_EQ(scroller->IndexPage(), 2) << "the last page stays";
  EXPECT_TRUE(events.empty()) << "the paged scroller raises no scrolling event";
}

TEST_F(PagedScrolling, ASlowDragSnapsToTheNearestIsland) {
  auto* scroller = MakePaged();
  scroller->SetIndex(1);
  // At -5 the distances are 3 to the island at -8 and 5 to the one at 0, so page 0 wins although
  // page 1 was the current one.
  scroller->SetPosition(-5.0f);  // nearer the first island than the middle one
  // Forty frames make the drag last about 0.67 s, and the tiny movement leaves the camera
  // practically in place. Time has to pass between the drag events, or the release would look like
  // a flick.
  for (int i = 0; i < 40; ++i) {
    loop.StepFrame(1.0 / 60.0);
    drag->ON_MAP_DRAG.Invoke({0.001f, 0.0f});
  }
  drag->ON_MAP_END_DRAG.Invoke();
  EXPECT_EQ(scroller->IndexPage(), 0);
  Tween(0.3f);
  EXPECT_FLOAT_EQ(X(), -8.0f);
}

}  // namespace
