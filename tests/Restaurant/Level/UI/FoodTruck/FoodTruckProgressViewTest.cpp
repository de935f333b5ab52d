// The food truck bar: the level range, the dots at a level, the three moves,
// a move to the level shown, a model change in the middle of a move, and the
// preview component of the sample.
#include <gtest/gtest.h>

#include "FoodTruckFixture.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressTester.h"
#include "engine/UI/Image.h"

namespace foodtrucktest {
namespace {

using game::FoodTruckAnimationState;
using State = game::FoodTruckAnimationState;

// The sliding tests compare this value with whole levels: it equals the level at rest and lies
// between two levels while the bar slides.
float SliderValue(const game::FoodTruckProgressView& view) {
  return view.ProgressSlider()->Value();
}
engine::RectTransform* PinRect(const game::FoodTruckProgressView& view) {
  return view.Pin()->GetGameObject()->GetRectTransform();
}

// Adds nothing of its own: the frame loop, Step, the bar and model builders and the dot readers
// come from FoodTruckFixture, and the empty class only gives these tests their suite name.
class FoodTruckProgressTest : public FoodTruckFixture {};

// The setters clamp instead of rejecting: 0 and -3 become 1, and 9 becomes 5. IsComplete holds for
// 5 to 5 but not for 1 to 5 or 5 to 4, so having only one end at the top is not enough. No view is
// involved, so this is a plain TEST without the fixture.
TEST(FoodTruckProgressModelTest, LevelsStayWithinTheBar) {
  game::FoodTruckProgressModel model;
  EXPECT_EQ(model.FromLevel(), 1);
  EXPECT_EQ(model.ToLevel(), 1);
  model.SetFromLevel(0);
  model.SetToLevel(9);
  EXPECT_EQ(model.FromLevel(), 1);
  EXPECT_EQ(model.ToLevel(), 5);
  EXPECT_FALSE(model.IsComplete());
  model.SetFromLevel(-3);
  EXPECT_EQ(model.FromLevel(), 1);
  model.SetFromLevel(5);
  EXPECT_TRUE(model.IsComplete());
  model.SetToLevel(4);
  EXPECT_FALSE(model.IsComplete());
}

// One view takes three models in a row, so each SetModel must redraw all the dots. Going from
// level 3 back to 1 also shows that dots already completed are locked again.
TEST_F(FoodTruckProgressTest, DotsBelowTheLevelAreDoneAndAboveItLocked) {
  game::FoodTruckProgressView* view = InstantiateBar();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->Dots().size(), 5u);
  view->SetModel(Model(3, 3, State::Static, false));
  EXPECT_FLOAT_EQ(SliderValue(*view), 3);
  EXPECT_EQ(Dots(*view),
            (std::array<Dot, 5>{Dot::Completed, Dot::Completed, Dot::Current, Dot::Locked, Dot::Locked}));
  view->SetModel(Model(1, 1, State::Static, false));
  EXPECT_EQ(Dots(*view),
            (std::array<Dot, 5>{Dot::Current, Dot::Locked, Dot::Locked, Dot::Locked, Dot::Locked}));
  // At level 5 the last dot is still Current in the Static state. Only the Completed state, tested
  // further down, turns it into Completed.
  view->SetModel(Model(5, 5, State::Static, false));
  EXPECT_EQ(Dots(*view), (std::array<Dot, 5>{Dot::Completed, Dot::Completed, Dot::Completed, Dot::Completed,
                                             Dot::Current}));
}

TEST_F(FoodTruckProgressTest, LevelUpJumpsThePinOneLevelOn) {
  game::FoodTruckProgressView* view = InstantiateBar();
  ASSERT_NE(view, nullptr);
  engine::RectTransform* pin = PinRect(*view);
  // Read before any model is set, so it is the pin's position without a jump and can serve as the
  // base for the height checks.
  const engine::Vector2 rest = pin->AnchoredPosition();
  // The test keeps its own pointer to the model, because it changes the same object later while
  // the view is showing it.
  auto model = Model(2, 3, State::LevelUpAnimation, false);
  view->SetModel(model);  // not allowed yet: drawn at 2
  // Two seconds would be enough for most of a move to show, so a slider still at exactly 2 means
  // the view really waits for IsTimeToAnimate.
  Step(2.0);
  EXPECT_FLOAT_EQ(SliderValue(*view), 2);
  EXPECT_EQ(DotAt(*view, 2), Dot::Locked);

  // The flag is a plain member, so setting it tells nobody. SetChanged passes the change on to the
  // view, which then starts the move.
  model->IsTimeToAnimate = true;
  model->SetChanged();
  float highest = rest.y;
  // Stepping frame by frame records the peak of the jump. Looking only at the end of the second
  // could miss it, as the pin may already be on its way down.
  for (int frame = 0; frame < 60; ++frame) {  // the first second: the pin takes off
    loop.StepFrame(kFrame);
    highest = std::max(highest, pin->AnchoredPosition().y);
  }
  EXPECT_GT(highest, rest.y + 25.0f);
  EXPECT_GT(SliderValue(*view), 2.0f);  // the slide started at the take-off
  // With the 60 frames above this makes 2.5 s in all, by which time the slide, the jump and the
  // landing must be over.
  Step(1.5);
  EXPECT_FLOAT_EQ(SliderValue(*view), 3);
  EXPECT_EQ(Dots(*view),
            (std::array<Dot, 5>{Dot::Completed, Dot::Completed, Dot::Current, Dot::Locked, Dot::Locked}));
  EXPECT_NEAR(pin->AnchoredPosition().y, rest.y, 0.01f);
  // Whatever scaling the move gave a dot must have been undone, or the dot would stay at the wrong
  // size.
  for (game::ImageOverride* dot : view->Dots()) EXPECT_NEAR(dot->GetTransform()->LocalScale().x, 1.0f, 0.01f);
}

// The steps overlap and are sampled at three times: at 0.35 s the pin is gone and the slide is
// under way, at 0.85 s the bar has arrived and the pin is growing, at 1.35 s the pin is back at
// full size. The fall from 4 to 1 is one slide, without a stop at 3 or 2.
TEST_F(FoodTruckProgressTest, LevelFallHidesThePinSlidesDownAndRaisesIt) {
  game::FoodTruckProgressView* view = InstantiateBar();
  ASSERT_NE(view, nullptr);
  engine::RectTransform* pin = PinRect(*view);
  view->SetModel(Model(4, 1, State::LevelFallAnimation, true));
  Step(0.35);
  EXPECT_NEAR(pin->LocalScale().x, 0.0f, 0.01f);  // hidden after 0.3 s
  // Both bounds are strict: the slide has left 4 before the pin's hiding is long over, yet has not
  // reached 1.
  EXPECT_LT(SliderValue(*view), 4.0f);
  EXPECT_GT(SliderValue(*view), 1.0f);
  Step(0.5);  // the slide is over after 0.75 s
  EXPECT_FLOAT_EQ(SliderValue(*view), 1);
  EXPECT_EQ(Dots(*view),
            (std::array<Dot, 5>{Dot::Current, Dot::Locked, Dot::Locked, Dot::Locked, Dot::Locked}));
  EXPECT_LT(pin->LocalScale().x, 1.0f);  // rising
  Step(0.5);
  EXPECT_NEAR(pin->LocalScale().x, 1.0f, 0.01f);
}

// The levels are the same 5 and 5 as in the static case above. Only the state differs, and it is
// what completes the fifth dot and shrinks the pin away.
TEST_F(FoodTruckProgressTest, CompletedFillsEveryDotAndHidesThePin) {
  game::FoodTruckProgressView* view = InstantiateBar();
  ASSERT_NE(view, nullptr);
  view->SetModel(Model(5, 5, State::Completed, true));
  Step(0.5);
  EXPECT_EQ(Dots(*view), (std::array<Dot, 5>{Dot::Completed, Dot::Completed, Dot::Completed, Dot::Completed,
                                             Dot::Completed}));
  EXPECT_NEAR(PinRect(*view)->LocalScale().x, 0.0f, 0.01f);
}

// When both levels are equal, neither move state may touch the pin: no jump for a level up, no
// hiding for a fall. The bar simply stays at 3.
TEST_F(FoodTruckProgressTest, AMoveToTheLevelShownDoesNothing) {
  for (State state : {State::LevelUpAnimation, State::LevelFallAnimation}) {
    SCOPED_TRACE(engine::EnumName(state));
    game::FoodTruckProgressView* view = InstantiateBar();
    ASSERT_NE(view, nullptr);
    engine::RectTransform* pin = PinRect(*view);
    const engine::Vector2 rest = pin->AnchoredPosition();
    view->SetModel(Model(3, 3, state, true));
    // The lowest scale would reveal the hiding of a fall and the highest position the jump of a
    // level up. Both are tracked over 150 frames, 2.5 s, since a move that had already ended would
    // leave no trace in the last frame.
    float lowestScale = 1.0f, highest = rest.y;
    for (int frame = 0; frame < 150; ++frame) {
      loop.StepFrame(kFrame);
      lowestScale = std::min(lowestScale, pin->LocalScale().x);
      highest = std::max(highest, pin->AnchoredPosition().y);
    }
    EXPECT_FLOAT_EQ(SliderValue(*view), 3);
    EXPECT_FLOAT_EQ(lowestScale, 1.0f);
    EXPECT_FLOAT_EQ(highest, rest.y);
    EXPECT_TRUE(view->IsAnimating());  // the gift box keeps bouncing
    // Removes this bar before the next state builds its own, so that only one bar at a time runs
    // in the loop.
    engine::Object::DestroyImmediate(view->GetGameObject());
  }
}

TEST_F(FoodTruckProgressTest, TheGiftBoxBouncesOnAndComesBack) {
  game::FoodTruckProgressView* view = InstantiateBar();
  ASSERT_NE(view, nullptr);
  const float rest = view->GiftBox()->AnchoredPosition().y;
  view->SetModel(Model(2, 2, State::Static, false));
  // The second round shows that the bounce repeats. The peak starts again from rest each time, so
  // the first jump cannot satisfy the check for the second.
  for (int jump = 0; jump < 2; ++jump) {
    float highest = rest;
    // 165 frames are 2.75 s. The jump takes 1.6875 s of it, and the box must be at rest again at
    // the last frame.
    for (int frame = 0; frame < 165; ++frame) {  // one jump (9/8 of 1.5 s) and the pause
      loop.StepFrame(kFrame);
      highest = std::max(highest, view->GiftBox()->AnchoredPosition().y);
    }
    EXPECT_GT(highest, rest + 30.0f) << jump;
    EXPECT_NEAR(view->GiftBox()->AnchoredPosition().y, rest, 0.01f) << jump;
  }
}

TEST_F(FoodTruckProgressTest, AModelChangeMidMoveRedrawsAtFromLevel) {
  game::FoodTruckProgressView* view = InstantiateBar();
  ASSERT_NE(view, nullptr);
  engine::RectTransform* pin = PinRect(*view);
  const engine::Vector2 pinRest = pin->AnchoredPosition();
  const engine::Vector2 boxRest = view->GiftBox()->AnchoredPosition();
  auto model = Model(2, 4, State::LevelUpAnimation, true);
  view->SetModel(model);
  Step(0.6);  // mid-jump: the pin is up, the bar sliding, the gift box up
  // These three conditions make sure that everything is in flight. Without them the checks after
  // the change could pass on a bar that had never moved.
  ASSERT_GT(pin->AnchoredPosition().y, pinRest.y + 10.0f);
  ASSERT_GT(SliderValue(*view), 2.0f);
  ASSERT_GT(view->GiftBox()->AnchoredPosition().y, boxRest.y + 10.0f);

  model->IsTimeToAnimate = false;
  // No frame is stepped between this call and the checks below, so the view must stop the move and
  // put slider, dots, pin and gift box back within SetChanged itself. It goes back to level 2,
  // where the move began, not on to level 4.
  model->SetChanged();
  EXPECT_FLOAT_EQ(SliderValue(*view), 2);
  EXPECT_EQ(Dots(*view),
            (std::array<Dot, 5>{Dot::Completed, Dot::Current, Dot::Locked, Dot::Locked, Dot::Locked}));
  EXPECT_FLOAT_EQ(pin->AnchoredPosition().y, pinRest.y);
  EXPECT_FLOAT_EQ(view->GiftBox()->AnchoredPosition().y, boxRest.y);
  EXPECT_FLOAT_EQ(pin->LocalScale().x, 1.0f);
  // Two seconds also cover the 1.6875 s of one gift box jump, so the new bounce has landed by
  // then. Had it started from the height at which the old one was cut, the box would come down to
  // the wrong place.
  Step(2.0);  // the cut move does not come back
  EXPECT_FLOAT_EQ(SliderValue(*view), 2);
  EXPECT_NEAR(pin->AnchoredPosition().y, pinRest.y, 0.01f);
  EXPECT_NEAR(view->GiftBox()->AnchoredPosition().y, boxRest.y, 0.01f);  // a new bounce, from its rest
}

TEST_F(FoodTruckProgressTest, SwitchingTheBarOffStopsItsTweens) {
  game::FoodTruckProgressView* view = InstantiateBar();
  ASSERT_NE(view, nullptr);
  view->SetModel(Model(1, 3, State::LevelUpAnimation, true));
  Step(0.3);
  // Must hold first, or the check after switching off would prove nothing. That check follows
  // without a frame, so the tweens have to stop inside SetActive.
  ASSERT_TRUE(view->IsAnimating());
  view->GetGameObject()->SetActive(false);
  EXPECT_FALSE(view->IsAnimating());
}

// The preview component of the sample, in each of its states.
TEST_F(FoodTruckProgressTest, ThePreviewPlaysItsMoveAfterOneAndAHalfSeconds) {
  // The fields before and after are slider values on either side of the 1.5 s wait, and dots is
  // the final picture. Static has 4 for both, so its bar must not move although its flag turns
  // true as well.
  struct Case {
    const char* state;
    float before;
    float after;
    std::array<Dot, 5> dots;
  };
  const Case cases[] = {
      {"Win", 2, 3, {Dot::Completed, Dot::Completed, Dot::Current, Dot::Locked, Dot::Locked}},
      {"Lose", 4, 1, {Dot::Current, Dot::Locked, Dot::Locked, Dot::Locked, Dot::Locked}},
      {"Static", 4, 4, {Dot::Completed, Dot::Completed, Dot::Completed, Dot::Current, Dot::Locked}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // The state is written into the document before it is instantiated, because the component is
    // built from that document. Each case edits a fresh one.
    nlohmann::json doc = SampleJson();
    for (auto& component : doc["root"]["components"]) {
      if (component["type"] == "FoodTruckProgressTester") component["_state"] = c.state;
    }
    engine::GameObject* sample = Instantiate(doc);
    ASSERT_NE(sample, nullptr);
    auto* tester = sample->GetComponent<game::FoodTruckProgressTester>();
    auto* view = sample->GetComponent<game::FoodTruckProgressView>();
    ASSERT_NE(tester, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(tester->Model(), nullptr);
    // Both must hold the very same object, since the tester's later change of IsTimeToAnimate has
    // to reach the view.
    EXPECT_EQ(view->Model(), tester->Model().get());
    // The component's own pictures.
    EXPECT_EQ(tester->Model()->CurrentDot->Sprite()->ResourcePath(), "Sprites/FoodTruck/DotCurrent");
    // Just short of the 1.5 s wait. The next 2.5 s bring the total to 3.9 s, which leaves 2.4 s
    // for the move itself.
    Step(1.4);
    EXPECT_FLOAT_EQ(SliderValue(*view), c.before);
    EXPECT_FALSE(tester->Model()->IsTimeToAnimate);
    Step(2.5);
    EXPECT_TRUE(tester->Model()->IsTimeToAnimate);
    EXPECT_FLOAT_EQ(SliderValue(*view), c.after);
    EXPECT_EQ(Dots(*view), c.dots);
    engine::Object::DestroyImmediate(sample);
  }
}

}  // namespace
}  // namespace foodtrucktest
