// The first sub-level of each restaurant kind after the burger bar, played
// through the level state on the shipped data from its start to its win by a
// player who serves the most impatient customer's next dish by its recipe;
// a picture of each kitchen mid-play, customers waiting and a dish on its
// plate, just before that dish is served.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Managers/ToolModuleLinks.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelEndServices.h"
#include "Restaurant/Support/LevelStateHarness.h"
#include "Restaurant/Support/Recipes.h"
#include "engine/Core/EnumNames.h"
#include "engine/Render/RenderSystem.h"

namespace game::test {
namespace {

class FirstLevelWinTest : public LevelStateHarness, public ::testing::WithParamInterface<RestaurantType> {
 protected:
  // Installed before the restaurant registers its popups, which read them.
  void InstallLevelServices() override { InstallLevelEndServices(*context, config, store, lives, map); }
  void SetUp() override {
    LevelStateHarness::SetUp();
    ToolModuleLinks::Fill(config);
  }
  void TearDown() override {
    events.reset();
    LevelStateHarness::TearDown();
  }

  int FirstSubLevel(RestaurantType kind) const {
    for (int i = 0; i < config.LevelsCount(); ++i)
      if (config.GetLevel(i).Type == kind) return i;
    return -1;
  }

  // The next dish to make: the first unserved dish of the most impatient
  // open order (ties in seat order); empty when nobody waits.
  std::string NextDish() const {
    const OrderController* next = nullptr;
    for (const auto& entry : Hub()->Orders()) {
      const OrderModel& order = entry.Order->Model();
      if (order.IsCompleted()) continue;
      if (next == nullptr || order.Duration < next->Model().Duration) next = entry.Order.get();
    }
    if (next == nullptr) return "";
    const OrderModel& order = next->Model();
    for (size_t i = 0; i < order.Info.Dishes.size(); ++i)
      if (!order.CompletedDishes[i]) return order.Info.Dishes[i].Name;
    return "";
  }

  // Runs the recipe as a quick player would: during a wait the next tap is
  // tried every quarter second until it takes (something is collected or
  // served); it is made at the wait's end in any case. The picture is taken
  // before the last tap when asked and another customer waits too.
  void Make(const Recipe& recipe, bool picture) {
    bool tapped = false;
    for (size_t i = 0; i < recipe.Steps.size() && !Ended(); ++i) {
      const RecipeStep& step = recipe.Steps[i];
      if (picture && i + 1 == recipe.Steps.size() && Waiting() > 1) TakePicture(recipe.Kind);
      if (!tapped && !step.Tap.empty()) Tap("Level/Table/" + step.Tap);
      tapped = false;
      if (step.Wait <= 0) continue;
      const std::string next = i + 1 < recipe.Steps.size() ? recipe.Steps[i + 1].Tap : "";
      const int before = Progress();
      for (double waited = 0; waited < step.Wait && !tapped; waited += 0.25) {
        Seconds(std::min(0.25, step.Wait - waited));
        if (next.empty()) continue;
        Tap("Level/Table/" + next);
        tapped = Progress() > before;
      }
      tapped = !next.empty();
    }
  }
  // The seated customers still waiting for a dish.
  int Waiting() const {
    int waiting = 0;
    for (const auto& entry : Hub()->Orders()) waiting += entry.Order->Model().IsCompleted() ? 0 : 1;
    return waiting;
  }
  int Progress() const { return events->Count("COLLECT_INGREDIENT") + events->Count("GIVE_DISH"); }
  void TakePicture(RestaurantType kind) {
    engine::RenderSystem renderer(nullptr);
    renderer.RenderFrame();
    const std::string file =
        std::string(PD_TEST_DATA_DIR) + "/../first_level_" + engine::EnumName(kind) + ".png";
    EXPECT_TRUE(renderer.SaveScreenshot(file));
    pictureTaken = true;
  }
  bool Ended() const { return events->Count("GAME_END ") > 0; }

  std::shared_ptr<ExtendedStorageManager> store;
  std::shared_ptr<LivesManager> lives;
  std::shared_ptr<MapManager> map;
  std::unique_ptr<HubRecorder> events;
  bool pictureTaken = false;
};

TEST_P(FirstLevelWinTest, TheRecipesWinTheKindsFirstSubLevelFromItsStart) {
  const RestaurantType kind = GetParam();
  const int index = FirstSubLevel(kind);
  ASSERT_GE(index, 0);
  ASSERT_NE(Play(Arguments(index, Boosters(BoosterType::None), engine::EnumName(kind),
                           std::vector<LiveOpsModel>{})),
            nullptr);
  ASSERT_TRUE(RunUntilLoaded());
  events = std::make_unique<HubRecorder>(Hub());
  Seconds(4.5);  // the start bar
  ASSERT_FALSE(Hub()->IsPaused());

  int made = 0;
  for (int frames = 0; !Ended() && frames < 60 * 400; ++frames) {
    const std::string dish = NextDish();
    if (dish.empty()) {
      Frame();
      continue;
    }
    const Recipe* recipe = FindRecipe(dish);
    ASSERT_NE(recipe, nullptr) << dish;
    ASSERT_EQ(recipe->Kind, kind) << dish;
    // The picture shows a plated dish (a recipe of more than a fill and a serve).
    Make(*recipe, !pictureTaken && ++made >= 3 && recipe->Steps.size() > 2);
  }
  EXPECT_EQ(events->Starting("GAME_END "), std::vector<std::string>{"GAME_END Win"});
  EXPECT_TRUE(pictureTaken);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FirstLevelWinTest,
                         ::testing::Values(RestaurantType::HotdogsMeatballs, RestaurantType::Seafood,
                                           RestaurantType::Juices, RestaurantType::RibsWaffles,
                                           RestaurantType::Mexican, RestaurantType::FishChicken),
                         [](const auto& info) { return engine::EnumName(info.param); });

}  // namespace
}  // namespace game::test
