/*
 * Checks an order's state and the matching of a plate against its dishes, without a scene. The
 * controller passes its model to the bubble when created and gives it null on disposal, while the
 * model keeps one served flag for each dish. Finding a dish for a plate goes through the dishes in
 * order, passes over the served ones and returns the first equal index or -1. Comparing takes
 * either a stack or an array, so both forms are tried side by side.
 */
#include "Restaurant/Level/Order/OrderController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Restaurant/Support/LevelTestConfig.h"

namespace game {
namespace {

using namespace test;

// The first ingredient in the list lies at the bottom of the plate, the same order in which a dish
// lists its own.
IngredientStack Plate(std::vector<Ingredient> bottomUp) {
  return IngredientStack(std::move(bottomUp));
}

// A view that only remembers the model it was given.
class ModelHolder : public IBehaviourWithModel<OrderModel> {
 public:
  void SetModel(std::shared_ptr<OrderModel> model) override {
    Current = std::move(model);
    ++Sets;
  }
  std::shared_ptr<OrderModel> Current;
  int Sets = 0;
};

TEST(OrderControllerTest, NewOrderHasFullPatienceAndNothingServed) {
  OrderModel order(20, Record({Dish("Burger", {kBun, kSteak}), Dish("Juice", {kSauce})}), true);
  EXPECT_FLOAT_EQ(order.Duration, 20);
  EXPECT_FLOAT_EQ(order.MaxDuration, 20);
  EXPECT_TRUE(order.IsShowLike);
  EXPECT_EQ(order.CompletedDishes, (std::vector<bool>{false, false}));
  EXPECT_FALSE(order.IsCompleted());
  // The flags are set directly, because completion is worked out from them whenever it is asked
  // for.
  order.CompletedDishes = {true, true};
  EXPECT_TRUE(order.IsCompleted());
  // An order without dishes counts as served.
  OrderController empty(std::make_shared<OrderModel>(5, Record({}), false), nullptr);
  EXPECT_TRUE(empty.IsCompleted());
  EXPECT_TRUE(empty.Model().IsCompleted());
}

TEST(OrderControllerTest, ControllerHandsTheModelToTheBubbleAndTakesItBack) {
  ModelHolder view;
  auto model = std::make_shared<OrderModel>(10, Record({Dish("Burger", {kBun})}), false);
  OrderController controller(model, &view);
  EXPECT_EQ(view.Current, model);
  EXPECT_EQ(controller.View(), &view);
  controller.Dispose();
  EXPECT_EQ(view.Current, nullptr);
  // One call gave the model at construction and one gave null on disposal.
  EXPECT_EQ(view.Sets, 2);
}

TEST(OrderControllerTest, PlateEqualsDishOnlyWithItsBottomFirst) {
  const DishInfo burger = Dish("Burger", {kBun, kSteak, kSauce});
  struct Case {
    std::vector<Ingredient> bottomUp;
    bool equal;
  };
  // Beside the exact match there is a plate turned over, one with the sauce missing, one with a
  // sauce too many and an empty one. Order and number must both agree.
  const Case cases[] = {
      {{kBun, kSteak, kSauce}, true}, {{kSauce, kSteak, kBun}, false},  // the same stack upside down
      {{kBun, kSteak}, false},        {{kBun, kSteak, kSauce, kSauce}, false}, {{}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bottomUp.size());
    const IngredientStack plate = Plate(c.bottomUp);
    EXPECT_EQ(OrderController::IsEqualsDishes(plate, burger), c.equal);
    EXPECT_EQ(OrderController::IsEqualsDishes(plate.ToArray(), burger), c.equal);
  }
  // An empty plate is only the dish without ingredients.
  const DishInfo nothing = Dish("None", {});
  EXPECT_TRUE(OrderController::IsEqualsDishes(Plate({}), nothing));
  EXPECT_TRUE(OrderController::IsEqualsDishes(std::vector<Ingredient>{}, nothing));
  EXPECT_FALSE(OrderController::IsEqualsDishes(Plate({kBun}), nothing));
}

TEST(OrderControllerTest, ServedDishesAreSkippedForTheNextEqualOne) {
  // The juice is ordered twice, at 0 and 2, with a burger between. Once 0 is served a juice goes
  // to 2, and once both are served the answer is -1.
  auto model = std::make_shared<OrderModel>(
      20, Record({Dish("Juice", {kSauce}), Dish("Burger", {kBun, kSteak}), Dish("Juice", {kSauce})}), false);
  OrderController order(model, nullptr);
  const IngredientStack juice = Plate({kSauce});
  const std::vector<Ingredient> juiceArray = {kSauce};
  EXPECT_EQ(order.GetEqualsDishIndex(juice), 0);
  EXPECT_EQ(order.GetEqualsDishIndex(juiceArray), 0);
  model->CompletedDishes[0] = true;
  EXPECT_EQ(order.GetEqualsDishIndex(juice), 2);
  EXPECT_EQ(order.GetEqualsDishIndex(juiceArray), 2);
  model->CompletedDishes[2] = true;
  EXPECT_EQ(order.GetEqualsDishIndex(juice), -1);
  EXPECT_EQ(order.GetEqualsDishIndex(juiceArray), -1);
  EXPECT_EQ(order.GetEqualsDishIndex(Plate({kBun, kSteak})), 1);
  // The burger at index 1 is still open, so the -1 comes from the reversed order of the
  // ingredients alone.
  EXPECT_EQ(order.GetEqualsDishIndex(Plate({kSteak, kBun})), -1);
}

}  // namespace
}  // namespace game
