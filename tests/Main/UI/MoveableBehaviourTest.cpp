// Sliding widgets: off-screen places by direction, the eased moves in and
// out, a new direction, and the turn of a portrait screen.
#include "Main/UI/MoveableBehaviour.h"

#include <gtest/gtest.h>

#include <string>

#include "Main/UI/PresentationComponents.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

// Fixes the screen at a landscape 1280x720, so that moves do not trigger the turn to landscape
// except in the test that asks for it.
class SlideWidget : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::SetResolution(1280, 720, false); }
  void TearDown() override { engine::Screen::Reset(); }

  // A widget resting at (100, 50, 0) that slides towards `direction`.
  game::MoveableBehaviour* Widget(game::MoveableDirection direction) {
    auto* go = engine::GameObject::Create("Widget");
    // The position is set before the direction, because SetOverrideDirection takes the widget's
    // current place as its resting place.
    go->GetTransform()->SetLocalPosition({100, 50, 0});
    auto* moveable = go->AddComponent<game::MoveableBehaviour>();
    moveable->SetOverrideDirection(direction);
    return moveable;
  }
  static engine::Vector3 At(game::MoveableBehaviour* m) { return m->GetTransform()->LocalPosition(); }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Slides"};
};

TEST_F(SlideWidget, EachDirectionHasItsOffScreenPlace) {
  struct Case {
    game::MoveableDirection direction;
    engine::Vector3 end;
  };
  // Horizontal ends lie 1024 from rest and vertical ends 1000: 100 - 1024 = -924 and 50 + 1000 =
  // 1050. Left and Right go the way they are named, while Down ends above and Up below.
  const Case cases[] = {
      {game::MoveableDirection::Down, {100, 1050, 0}},  // above
      {game::MoveableDirection::Left, {-924, 50, 0}},
      {game::MoveableDirection::Right, {1124, 50, 0}},
      {game::MoveableDirection::Up, {100, -950, 0}},  // below
  };
  for (const Case& c : cases) {
    auto* moveable = Widget(c.direction);
    EXPECT_EQ(moveable->Direction(), c.direction);
    EXPECT_EQ(moveable->StartPosition(), engine::Vector3(100, 50, 0));
    EXPECT_EQ(moveable->EndPosition(), c.end) << engine::EnumName(c.direction);
  }
  // A value outside the enumeration takes only the resting place.
  auto* odd = Widget(static_cast<game::MoveableDirection>(7));
  // The cast value 7 matches no direction, so just the start is checked and nothing is said about
  // the end.
  EXPECT_EQ(odd->StartPosition(), engine::Vector3(100, 50, 0));
}

TEST_F(SlideWidget, MovesBetweenRestAndOffScreenByTheEasedFactor) {
  auto* moveable = Widget(game::MoveableDirection::Left);
  struct Case {
    float factor;
    bool isShow;
    engine::Vector3 at;
  };
  // Showing runs from the end to rest, hiding from rest to the end, over a distance of 1024. A
  // quarter of the way in is -924 + 256 = -668, a quarter of the way out is 100 - 256 = -156.
  // Factors outside 0 to 1 are clamped: 1.5 acts as 1 and -1 as 0.
  const Case cases[] = {
      {0.25f, true, {-668, 50, 0}},   // 100 - 768
      {0.25f, false, {-156, 50, 0}},  // 100 - 256
      {0.0f, true, {-924, 50, 0}},   {1.0f, true, {100, 50, 0}},   {0.0f, false, {100, 50, 0}},
      {1.5f, false, {-924, 50, 0}},  {-1.0f, false, {100, 50, 0}}, {2.0f, true, {100, 50, 0}},
  };
  for (const Case& c : cases) {
    moveable->Move(c.factor, c.isShow);
    EXPECT_EQ(At(moveable), c.at) << c.factor << (c.isShow ? " show" : " hide");
  }
}

TEST_F(SlideWidget, ANewDirectionRestsWhereTheWidgetIsNow) {
  auto* moveable = Widget(game::MoveableDirection::Left);
  moveable->Move(1.0f, false);  // off screen
  // Overriding the direction of a hidden widget makes its off-screen place the new rest, so the
  // old rest at x 100 is lost. The new end is 50 - 1000 = -950 below it.
  moveable->SetOverrideDirection(game::MoveableDirection::Up);
  EXPECT_EQ(moveable->StartPosition(), engine::Vector3(-924, 50, 0));
  EXPECT_EQ(moveable->EndPosition(), engine::Vector3(-924, -950, 0));
}

TEST_F(SlideWidget, AMoveTurnsAPortraitScreenToLandscape) {
  auto* moveable = Widget(game::MoveableDirection::Down);
  engine::Screen::SetResolution(720, 1280, false);
  // The screen is taller than wide, so this move swaps the sides and switches to full screen.
  moveable->Move(0.5f, true);
  EXPECT_EQ(engine::Screen::Width(), 1280);
  EXPECT_EQ(engine::Screen::Height(), 720);
  EXPECT_TRUE(engine::Screen::FullScreen());
  // Going back to a windowed landscape screen clears the full-screen flag, so the check below can
  // tell whether the second move sets it again.
  engine::Screen::SetResolution(1280, 720, false);
  moveable->Move(0.5f, true);
  EXPECT_FALSE(engine::Screen::FullScreen());  // a landscape screen is left alone
}

TEST_F(SlideWidget, ATemplateWidgetTakesItsDirectionAndRestWhenItWakes) {
  // The component type has to be registered before the template is instantiated, as the JSON
  // refers to it by name.
  game::RegisterPresentationComponents();
  std::string error;
  auto t = engine::Template::Parse("Huds/Slider", "Huds/Slider.json", R"({"template": 1,
    "root": {"name": "Slider", "rect": {"position": [30, -20], "size": [100, 40]},
     "components": [{"type": "MoveableBehaviour", "_direction": "Right"}]}})",
                                   &error);
  ASSERT_TRUE(t) << error;
  auto* moveable = t->Instantiate()->GetComponent<game::MoveableBehaviour>();
  ASSERT_NE(moveable, nullptr);
  EXPECT_EQ(moveable->Direction(), game::MoveableDirection::Right);
  EXPECT_EQ(moveable->StartPosition(), engine::Vector3(30, -20, 0));
  // The template's position becomes the rest without a call to SetOverrideDirection, and the end
  // follows from it: 30 + 1024 = 1054.
  EXPECT_EQ(moveable->EndPosition(), engine::Vector3(1054, -20, 0));
}

}  // namespace
