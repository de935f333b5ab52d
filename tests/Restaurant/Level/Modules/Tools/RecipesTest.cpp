// Every dish of the Dishes sheet made and served once by its recipe's taps in
// its kind's shipped scene, with the whole tool table started as a level does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/Recipes.h"
#include "engine/Core/EnumNames.h"

namespace game::test {

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay outside the unnamed
// one. Failures then show the dish's name.
void PrintTo(const Recipe& recipe, std::ostream* out) {
  *out << recipe.Dish;
}

namespace {

class RecipesTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    context->Install(std::make_shared<SessionManager>(), std::make_shared<UILinkManager>());
    context->Get<Injector>()->Inject(context->Get<UILinkManager>());
  }
  // Looks for the exact name and gives null when the sheet has no such dish, so callers check
  // before use.
  const DishInfo* SheetDish(const std::string& name) const {
    for (const DishInfo& dish : config.Dishes())
      if (dish.Name == name) return &dish;
    return nullptr;
  }
};

TEST_F(RecipesTest, TheTableHoldsEveryDishOfTheSheetOnce) {
  std::vector<std::string> sheet;
  for (const DishInfo& dish : config.Dishes()) sheet.push_back(dish.Name);
  std::vector<std::string> table;
  for (const Recipe& recipe : Recipes()) table.push_back(recipe.Dish);
  std::sort(sheet.begin(), sheet.end());
  std::sort(table.begin(), table.end());
  // Sorting makes the comparison independent of order. Equal lists could still share a repeated
  // dish, which the neighbour search below rules out.
  EXPECT_EQ(table, sheet);
  EXPECT_EQ(std::adjacent_find(table.begin(), table.end()), table.end()) << "a dish twice";
}

class RecipeTest : public RecipesTest, public ::testing::WithParamInterface<Recipe> {};

TEST_P(RecipeTest, TheRecipesTapsAtTheBotsPathsServeTheDishInItsKindsScene) {
  const Recipe& recipe = GetParam();
  const DishInfo* dish = SheetDish(recipe.Dish);
  ASSERT_NE(dish, nullptr);
  // Both customer records want this one dish, but only the first order is created.
  StartLevel(Level(recipe.Kind, {Record({*dish}), Record({*dish})}), false);
  for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub))
    AddModule(module);
  HubRecorder events(hub);
  hub->FireStartBarEnded();
  Frame();
  EXPECT_EQ(CountLogged("has no module"), 0);
  orders->CreateOrder(0);
  // A step with an empty Tap only waits. Otherwise the path is checked first, so a moved object is
  // reported by its name.
  for (const RecipeStep& step : recipe.Steps) {
    if (!step.Tap.empty()) {
      ASSERT_NE(engine::GameObject::Find("Level/Table/" + step.Tap), nullptr) << step.Tap;
      Tap("Level/Table/" + step.Tap);
    }
    Seconds(step.Wait);
  }
  EXPECT_EQ(events.Count("GIVE_DISH"), 1);
  // Compares the whole list, so a second or differently finished order fails as well.
  EXPECT_EQ(events.Starting("ORDER_COMPLETE"), std::vector<std::string>{"ORDER_COMPLETE 0 FinishAllDishes"});
  EXPECT_EQ(events.Count("ITEM_RECYCLE"), 0) << "nothing is thrown away";
}

// The dish name becomes part of the test's name, so it has to be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(DishesSheet, RecipeTest, ::testing::ValuesIn(Recipes()),
                         [](const auto& info) { return info.param.Dish; });

}  // namespace
}  // namespace game::test
