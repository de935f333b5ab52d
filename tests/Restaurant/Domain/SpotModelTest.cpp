/*
 * Exercises the plate on a serving spot as a stack whose last added ingredient is the top.
 * Ingredients go in through Add, which stacks them, or Insert, which may reorder the plate. The
 * tests read the result bottom first or top first and count the notifications each change sends.
 */
#include "Restaurant/Domain/SpotModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "Restaurant/Support/ChangeCounter.h"

namespace game {
namespace {

// Ingredients by number: Insert orders a plate by the numbers alone.
Ingredient I(int value) {
  return static_cast<Ingredient>(value);
}

std::vector<Ingredient> BottomUp(const SpotModel& spot) {
  // Held in a local so that both iterators come from the same object; the copy can then be
  // compared with a plain vector.
  auto items = spot.Dish().BottomUp();
  return {items.begin(), items.end()};
}

TEST(SpotModelTest, EmptyPlateHasNoTopAndEmptyingItStillNotifies) {
  SpotModel spot(KitchenType::Kitchen2);
  EXPECT_EQ(spot.KitchenType, KitchenType::Kitchen2);
  EXPECT_EQ(spot.LastIngredient(), Ingredient::None);
  test::ChangeCounter observer(spot);
  spot.RemoveAll();
  // Clearing an empty plate counts as a change. The two adds then bring the count to 3 and the
  // last clear to 4.
  EXPECT_EQ(observer.Count, 1);
  spot.Add(Ingredient::Lettuce);
  spot.Add(Ingredient::SteakHouseSteak);
  EXPECT_EQ(observer.Count, 3);
  EXPECT_EQ(spot.LastIngredient(), Ingredient::SteakHouseSteak);
  EXPECT_TRUE(spot.Contains(Ingredient::Lettuce));
  EXPECT_FALSE(spot.Contains(Ingredient::LettuceSauce));
  spot.RemoveAll();
  EXPECT_EQ(spot.LastIngredient(), Ingredient::None);
  EXPECT_EQ(observer.Count, 4);
}

TEST(SpotModelTest, InsertSortsOnlyWhenTheNewItemIsBelowTheTop) {
  struct Case {
    std::vector<int> added;  // bottom first, put down with Add
    int inserted;
    std::vector<int> expected;  // bottom first
  };
  const Case cases[] = {
      {{}, 7, {7}},
      {{5, 9}, 7, {5, 7, 9}},
      {{5, 9}, 9, {5, 9, 9}},
      {{9, 5}, 6, {9, 5, 6}},  // not below the top: the rest stays as it was
      {{9, 5}, 3, {3, 5, 9}},  // below the top: the whole plate is sorted
      {{4, 8, 6}, 2, {2, 4, 6, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inserted);
    SpotModel spot(KitchenType::Kitchen1);
    for (int v : c.added) spot.Add(I(v));
    // Attached after the plate is filled, so that only the Insert is counted.
    test::ChangeCounter observer(spot);
    spot.Insert(I(c.inserted));
    std::vector<Ingredient> expected;
    for (int v : c.expected) expected.push_back(I(v));
    // For {4, 8, 6} and 2, the top is 6 and 2 is below it, so all four are sorted to 2, 4, 6, 8.
    EXPECT_EQ(BottomUp(spot), expected);
    // One notification even when the whole plate was reordered.
    EXPECT_EQ(observer.Count, 1);
  }
}

TEST(SpotModelTest, IsSameReadsThePlateFromTheTop) {
  SpotModel spot(KitchenType::Kitchen1);
  EXPECT_TRUE(spot.IsSame({}));
  spot.Add(Ingredient::Lettuce);          // bottom
  spot.Add(Ingredient::SteakHouseSteak);  // top
  const std::vector<Ingredient> topFirst = {Ingredient::SteakHouseSteak, Ingredient::Lettuce};
  const std::vector<Ingredient> bottomFirst = {Ingredient::Lettuce, Ingredient::SteakHouseSteak};
  const std::vector<Ingredient> shorter = {Ingredient::SteakHouseSteak};
  EXPECT_TRUE(spot.IsSame(topFirst));
  EXPECT_FALSE(spot.IsSame(bottomFirst));
  EXPECT_FALSE(spot.IsSame(shorter));
  EXPECT_FALSE(spot.IsSame({}));
  // ToArray lists the top first, the opposite of BottomUp, so its result can go straight into
  // IsSame.
  EXPECT_EQ(spot.Dish().ToArray(), topFirst);
}

}  // namespace
}  // namespace game
