// The order bubbles of a level on the shipped fast-food scene: opened and
// closed with their customers, counted down at running fixed steps, drawn
// with their timer colours, warning, like icon and dish icons.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Main/UI/ComponentPoolFactory.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Level/Order/OrderDishView.h"
#include "Restaurant/Level/Order/OrderSyncBehaviour.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Render/Sprite.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"

namespace game {
namespace {

using namespace test;

// Ingredients are listed bottom first. The icon's path is joined from them and not from the dish
// name: this dish draws FastFoodChicken_FastFoodTomatoSauce.
const DishInfo kChickenSauce =
    Dish("FF_ChickenSauce", {Ingredient::FastFoodChicken, Ingredient::FastFoodTomatoSauce});
const DishInfo kJuice = Dish("FF_Juice", {Ingredient::FastFoodJuice});
const DishInfo kPotatoes = Dish("FF_Potatoes", {Ingredient::FastFoodBakedPotatoes});

// Seats are driven by the same event the customers use, so no customer has to walk in. Patience
// can either run down with Seconds or be set at once with Draw.
class OrderBubbleTest : public LevelHarness {
 protected:
  // A fast-food level with 20 s of patience and the given records, without customers.
  void Start(std::vector<CustomerRestaurantInfo> records, MainGoalType goal = MainGoalType::Coins) {
    LevelInfo level = Level(RestaurantType::FastFood, std::move(records));
    // With 20 s the limits fall on round numbers: three quarters is 15 s, half is 10 s and a
    // quarter is 5 s.
    level.WaitingFailTime = 20;
    level.MainGoal = goal;
    StartLevel(level, false);
  }
  // A customer sits down at the seat.
  OrderView& Open(int seat) {
    // The flag true opens an order at the seat, and the same call with false closes it.
    hub->FireReadyForOrder(seat, true);
    OrderController* order = hub->Orders().Find(seat);
    EXPECT_NE(order, nullptr);
    // The controller knows its bubble just as something that takes a model, so the cast is needed
    // to reach the drawn parts.
    return *dynamic_cast<OrderView*>(order->View());
  }
  OrderModel& ModelAt(int seat) { return hub->Orders().Find(seat)->Model(); }
  // Sets the remaining patience and announces the change, which makes the bubble redraw at once
  // without any time passing.
  void Draw(int seat, float duration) {
    ModelAt(seat).Duration = duration;
    ModelAt(seat).SetChanged();
  }
  // An image without a sprite gives "none", so a failed comparison shows that nothing was drawn.
  static std::string SpriteName(const engine::Image* image) {
    return image->GetSprite() ? image->GetSprite()->ResourcePath() : std::string("none");
  }
  engine::GameObject* Child(OrderView& view, const std::string& path) {
    return view.GetTransform()->Find(path)->GetGameObject();
  }
};

// One row gives a remaining patience in seconds and the timer picture, warning state and fill
// expected for it.
struct PatienceCase {
  float duration;
  const char* sprite;
  bool warning;
  float fill;
};

TEST_F(OrderBubbleTest, ATwentySecondBubbleIsGreenAboveTenSecondsYellowAboveFiveThenRedWithTheWarning) {
  Start({Record({kJuice})});
  OrderView& view = Open(0);
  // The fill is the remaining time divided by 20 and held between 0 and 1: 5 s gives 0.25, 25 s
  // gives 1 and -1 s gives 0. Exactly 10 s is already yellow and exactly 5 s already red. The last
  // row climbs from red back to 12 s, so the warning must also be taken down again.
  const PatienceCase cases[] = {
      {25, "Sprites/Restaurant/TimerGreen", false, 1.0f},
      {20, "Sprites/Restaurant/TimerGreen", false, 1.0f},
      {10.01f, "Sprites/Restaurant/TimerGreen", false, 0.5005f},
      {10, "Sprites/Restaurant/TimerYellow", false, 0.5f},
      {5.01f, "Sprites/Restaurant/TimerYellow", false, 0.2505f},
      {5, "Sprites/Restaurant/TimerRed", true, 0.25f},
      {0.5f, "Sprites/Restaurant/TimerRed", true, 0.025f},
      {-1, "Sprites/Restaurant/TimerRed", true, 0.0f},
      {12, "Sprites/Restaurant/TimerGreen", false, 0.6f},
  };
  // The warning frames that blink together are registered here. With a single bubble open the
  // count is 1 during the warning and 0 otherwise.
  auto* sync = levelView->Orders->GetComponent<OrderSyncBehaviour>();
  for (const PatienceCase& c : cases) {
    Draw(0, c.duration);
    EXPECT_EQ(SpriteName(view.TimerImage()), c.sprite) << c.duration;
    EXPECT_NEAR(view.TimerImage()->FillAmount(), c.fill, 1e-4f) << c.duration;
    EXPECT_EQ(view.IsEndTimeAnimationStarted(), c.warning) << c.duration;
    EXPECT_EQ(Child(view, "EndingLabel")->ActiveSelf(), c.warning) << c.duration;
    EXPECT_EQ(Child(view, "WarningFrame")->ActiveSelf(), c.warning) << c.duration;
    EXPECT_EQ(sync->FramesCount(), c.warning ? 1u : 0u) << c.duration;
  }
}

TEST_F(OrderBubbleTest, PatienceRunsDownAtRunningFixedStepsOnlyAndTheBubbleFollows) {
  Start({Record({kJuice})});
  OrderView& view = Open(2);
  EXPECT_FLOAT_EQ(ModelAt(2).Duration, 20.0f);
  Seconds(10.5);
  // 20 s less 10.5 s leaves 9.5 s, just under half, so the timer is yellow. The tolerance leaves
  // room for the size of the fixed steps.
  EXPECT_NEAR(ModelAt(2).Duration, 9.5f, 0.05f);
  EXPECT_EQ(SpriteName(view.TimerImage()), "Sprites/Restaurant/TimerYellow");
  hub->SetPause(true);
  const float paused = ModelAt(2).Duration;
  Seconds(3);
  EXPECT_FLOAT_EQ(ModelAt(2).Duration, paused);
  hub->SetPause(false);
  Seconds(5);
  // Five more running seconds take 9.5 s to 4.5 s, below the warning limit of 5 s. Had the three
  // paused seconds counted, it would be 1.5 s.
  EXPECT_NEAR(ModelAt(2).Duration, 4.5f, 0.05f);
  EXPECT_TRUE(view.IsEndTimeAnimationStarted());
  // Patience is not clamped: the seated customer reacts to it.
  Seconds(6);
  EXPECT_LT(ModelAt(2).Duration, 0.0f);
}

TEST_F(OrderBubbleTest, ABubbleStandsAtItsSeatsOrderPlaceAndClosesWithItsCustomer) {
  // The records differ so that the dish name tells which one an order took.
  Start({Record({kJuice}), Record({kPotatoes})});
  OrderView& first = Open(1);
  EXPECT_LT(
      engine::Vector3::Distance(first.GetTransform()->Position(), levelView->OrderPlaces[1]->Position()),
      1e-4f);
  EXPECT_TRUE(first.GetGameObject()->ActiveSelf());
  EXPECT_EQ(orders->OpenBubbles().size(), 1u);
  // A second order for the seat is refused.
  hub->FireReadyForOrder(1, true);
  // The refused order uses up no record either: the order opened further down still gets the
  // second one, the potatoes.
  EXPECT_EQ(hub->Orders().Count(), 1u);
  EXPECT_EQ(ModelAt(1).Info.Dishes[0].Name, "FF_Juice");
  EXPECT_EQ(CountLogged("Seat 1 already has an open order"), 1);

  hub->FireReadyForOrder(1, false);
  EXPECT_FALSE(hub->Orders().Contains(1));
  EXPECT_FALSE(first.GetGameObject()->ActiveSelf());
  // A closed bubble must let go of its model, or it would go on showing an order that is no longer
  // open.
  EXPECT_EQ(first.Model(), nullptr);
  EXPECT_TRUE(orders->OpenBubbles().empty());
  // The next order takes the next record.
  Open(3);
  EXPECT_EQ(ModelAt(3).Info.Dishes[0].Name, "FF_Potatoes");
}

TEST_F(OrderBubbleTest, AServedDishSwapsOnlyItsOwnIconForTheServedIcon) {
  Start({Record({kChickenSauce, kJuice, kPotatoes})});
  OrderView& view = Open(0);
  ASSERT_EQ(view.DishesCount(), 3);
  // The icon objects are remembered so that the checks below can compare identity: an icon rebuilt
  // with the same picture would count as replaced.
  engine::GameObject* before[3] = {view.GetDish(0), view.GetDish(1), view.GetDish(2)};
  EXPECT_EQ(before[0]->Name(), "FastFood/Dishes/FastFoodChicken_FastFoodTomatoSauce");
  EXPECT_EQ(before[1]->Name(), "FastFood/Dishes/FastFoodJuice");
  EXPECT_EQ(view.ShownKey(2), "FastFoodBakedPotatoes");
  // The ingredients are drawn bottom first.
  EXPECT_EQ(before[0]
                ->GetTransform()
                ->GetChild(0)
                ->GetGameObject()
                ->GetComponent<engine::Image>()
                ->GetSprite()
                ->ResourcePath(),
            "Sprites/Food/FastFoodChicken");

  std::vector<engine::Component*> animated;
  // Collects the icons the bubble asks to have animated. Just the newly served one may appear
  // here, and just once.
  view.ANIMATE_ITEM.Add(Callback<engine::Component*>([&](engine::Component* c) { animated.push_back(c); }));
  // Serves the second dish, index 1, of the order at seat 0.
  hub->FinishOrder(0, 1);
  EXPECT_EQ(view.GetDish(0), before[0]);
  EXPECT_EQ(view.GetDish(2), before[2]);
  engine::GameObject* served = view.GetDish(1);
  ASSERT_NE(served, nullptr);
  EXPECT_EQ(served->Name(), "FastFood/Dishes/None");
  EXPECT_EQ(view.ShownKey(1), "None");
  // The new icon must take the old one's place among its siblings, or the served dish would be
  // drawn in another position of the row.
  EXPECT_EQ(served->GetTransform()->GetSiblingIndex(), 1);
  ASSERT_EQ(animated.size(), 1u);
  EXPECT_EQ(animated[0]->GetGameObject(), served);
  // The juice's icon went back to its pool.
  EXPECT_FALSE(before[1]->ActiveSelf());
  EXPECT_EQ(orders->DishesPool().WaitingCount("FastFood/Dishes/FastFoodJuice"), 1);
  // Later redraws replace nothing.
  Seconds(1);
  // The bubble keeps redrawing while patience runs, so an unchanged dish must be recognized.
  // Otherwise each redraw would swap the icon and animate it again.
  EXPECT_EQ(view.GetDish(1), served);
  EXPECT_EQ(animated.size(), 1u);
}

TEST_F(OrderBubbleTest, AMissingDishIconDrawsTheServedIconOfTheRestaurant) {
  // No icon exists for this pair of ingredients, while the juice beside it has one.
  Start({Record({Dish("Mystery", {Ingredient::FastFoodJuice, Ingredient::FastFoodSalad}), kJuice})});
  OrderView& view = Open(0);
  engine::GameObject* icon = view.GetDish(0);
  ASSERT_NE(icon, nullptr);
  // Named by the path it was asked for, drawn by the "None" template.
  EXPECT_EQ(icon->Name(), "FastFood/Dishes/FastFoodJuice_FastFoodSalad");
  EXPECT_NE(icon->GetTransform()->Find("Served"), nullptr);
  EXPECT_EQ(
      CountLogged("The dish icon FastFood/Dishes/FastFoodJuice_FastFoodSalad is missing; it draws None"), 1);
  // Given back and asked for again, it is reused under its own path.
  hub->FireReadyForOrder(0, false);
  // The icon waits in the pool under the path it was asked for and not under None, so the same
  // dish finds it again.
  EXPECT_EQ(orders->DishesPool().WaitingCount("FastFood/Dishes/FastFoodJuice_FastFoodSalad"), 1);
  // There is just one record, so the second order takes it again and asks for the same missing
  // icon. The waiting count falling to 0 shows that it was reused.
  Open(1);
  EXPECT_EQ(orders->DishesPool().WaitingCount("FastFood/Dishes/FastFoodJuice_FastFoodSalad"), 0);
  // The message belongs to creating the icon, so reusing it from the pool does not log a second
  // time.
  EXPECT_EQ(CountLogged("is missing; it draws None"), 1);
}

TEST_F(OrderBubbleTest, OnALikesLevelTheLikeHidesAtHalfPatienceAndWhenServedAndWobblesOnlyOnTheGrid) {
  Start({Record({kJuice, kPotatoes})}, MainGoalType::Likes);
  OrderView& view = Open(0);
  engine::GameObject* like = view.GoLikes();
  EXPECT_TRUE(like->ActiveSelf());
  Draw(0, 15.5f);
  EXPECT_FALSE(engine::Tweens::IsTweening(like->GetTransform()));  // above three quarters: no wobble
  // Just above half the like still shows, and at exactly 10 s it hides. At 18 s it comes back, so
  // hiding is not final.
  Draw(0, 10.01f);
  EXPECT_TRUE(like->ActiveSelf());
  Draw(0, 10);
  EXPECT_FALSE(like->ActiveSelf());
  Draw(0, 18);
  EXPECT_TRUE(like->ActiveSelf());
  // The draws below three quarters may have left a tween on the like. It is removed so that the
  // loop below sees a fresh start.
  engine::Tweens::Kill(like->GetTransform());

  // Below three quarters the wobble starts at the first redraw on the 1.75 s grid.
  Draw(0, 14);
  // A negative time stands for not started yet. The loop ends at the first frame with a tween, and
  // the frame limit keeps a wobble that never starts from hanging the test.
  double startedAt = -1;
  for (int frame = 0; frame < 200 && startedAt < 0; ++frame) {
    Frame();
    if (engine::Tweens::IsTweening(like->GetTransform())) startedAt = engine::Time::GameTimeAsDouble();
  }
  ASSERT_GE(startedAt, 0);
  // The remainder is the time since the last grid line: a start at 3.52 s lies 0.02 s after the
  // line at 3.5 s. It has to fit the start window, with a little room for rounding.
  EXPECT_LE(std::fmod(startedAt, OrderView::kWobbleGrid), OrderView::kWobbleStartWindow + 1e-6);
  EXPECT_EQ(engine::Tweens::Count(like->GetTransform()), 1);
  Frame(10);
  EXPECT_EQ(engine::Tweens::Count(like->GetTransform()), 1);  // one wobble, never restarted

  hub->FinishOrder(0, 0);
  hub->FinishOrder(0, 1);
  EXPECT_FALSE(like->ActiveSelf());
}

TEST_F(OrderBubbleTest, TwoWarningFramesBlinkInStepFromTheMomentTheSecondStarts) {
  Start({Record({kJuice})});
  OrderView& first = Open(0);
  OrderView& second = Open(1);
  Draw(0, 4.9f);
  // The first frame blinks alone for a while, so the two would be out of step if the second simply
  // started its own blink.
  Frame(7);
  Draw(1, 4.9f);
  auto* frameA = first.GetTransform()->Find("WarningFrame")->GetGameObject()->GetComponent<engine::Image>();
  auto* frameB = second.GetTransform()->Find("WarningFrame")->GetGameObject()->GetComponent<engine::Image>();
  Frame(3);
  EXPECT_FLOAT_EQ(frameA->GetColor().a, frameB->GetColor().a);
  // Without this check two frames that do not blink at all, both fully opaque, would pass as being
  // in step.
  EXPECT_LT(frameA->GetColor().a, 1.0f);
  // Back above the warning: opaque and still.
  Draw(0, 8);
  // 8 s is above the limit of 5 s, so the first bubble's warning ends. The second is still at its
  // last drawn 4.9 s and must keep blinking by itself.
  EXPECT_FALSE(frameA->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(frameA->GetColor().a, 1.0f);
  EXPECT_FALSE(engine::Tweens::IsTweening(frameA->GetTransform()));
  EXPECT_TRUE(engine::Tweens::IsTweening(frameB->GetTransform()));
}

TEST_F(OrderBubbleTest, TheEndOfTheLevelClosesEveryOrder) {
  Start({Record({kChickenSauce, kJuice})});
  Open(0);
  Open(3);
  // Holds the hub beyond the end of the level, so that its orders and listeners can still be
  // inspected afterwards.
  const std::shared_ptr<GameManager> keep = hub;
  EndLevel();
  EXPECT_TRUE(keep->Orders().Empty());
  // No listener may stay on the event, or a late customer could still reach the order code of a
  // level that has ended.
  EXPECT_EQ(keep->READY_FOR_ORDER.Count(), 0);
}

}  // namespace
}  // namespace game
