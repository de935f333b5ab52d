/*
 * Checks the map from seats to open orders: at most one order for a seat, no null orders, and a
 * fixed order when the seats are listed. Removing an order leaves its place free, and the next one
 * added takes the place freed last.
 */
#include "Restaurant/Level/Order/OrderMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Restaurant/Support/LevelTestConfig.h"

namespace game {
namespace {

// The seat tests need distinct orders but not their content, so this one has no dishes and no
// bubble.
std::shared_ptr<OrderController> NewOrder() {
  return std::make_shared<OrderController>(std::make_shared<OrderModel>(10, test::Record({}), false),
                                           nullptr);
}

TEST(OrderMapTest, OneOrderPerSeat) {
  OrderMap orders;
  auto first = NewOrder();
  EXPECT_TRUE(orders.Add(2, first));
  EXPECT_FALSE(orders.Add(2, NewOrder()));
  EXPECT_FALSE(orders.Add(3, nullptr));
  EXPECT_EQ(orders.Count(), 1u);
  EXPECT_EQ(orders.Find(2), first.get());
  EXPECT_EQ(orders.Find(3), nullptr);
  EXPECT_TRUE(orders.Remove(2));
  EXPECT_FALSE(orders.Remove(2));
  EXPECT_TRUE(orders.Empty());
  EXPECT_FALSE(orders.Contains(2));
}

TEST(OrderMapTest, NewOrdersTakeThePlacesOfTheLastRemovedOnes) {
  OrderMap orders;
  for (int seat : {0, 1, 2, 3}) ASSERT_TRUE(orders.Add(seat, NewOrder()));
  EXPECT_EQ(orders.Seats(), (std::vector<int>{0, 1, 2, 3}));
  orders.Remove(1);
  orders.Add(5, NewOrder());
  EXPECT_EQ(orders.Seats(), (std::vector<int>{0, 5, 2, 3}));
  // Two removals: the next order takes the place removed last, the one after
  // that the place removed before it, then new places follow at the end.
  orders.Remove(0);
  // From 0, 5, 2, 3 this frees the first place and then the third. Seat 1 takes the third, seat 0
  // the first, and seat 2 finds none free and goes to the end.
  orders.Remove(2);
  orders.Add(1, NewOrder());
  EXPECT_EQ(orders.Seats(), (std::vector<int>{5, 1, 3}));
  orders.Add(0, NewOrder());
  orders.Add(2, NewOrder());
  EXPECT_EQ(orders.Seats(), (std::vector<int>{0, 5, 1, 3, 2}));
  orders.Clear();
  orders.Add(4, NewOrder());
  EXPECT_EQ(orders.Seats(), std::vector<int>{4});
}

}  // namespace
}  // namespace game
