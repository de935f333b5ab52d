// The shop's upgrade levels of the fast-food kitchen items in a running
// level: the pictures, objects and fill stages the upgrade modules put into
// the scene before the tools start, the tools' amounts and times, and the
// celebration of new upgrade levels a second after the start bar.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Main/Managers/EffectManager/Effects/SunClickEffect.h"
#include "Main/Managers/ShopManager/ShopUpgradeItem.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/Modules/Tools/Drink/BaseGlassView.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Level/Modules/Upgrades/CookerUpgradeToolsModule.h"
#include "Restaurant/Level/Modules/Upgrades/DrinkMakerUpgradeToolsModule.h"
#include "Restaurant/Level/Modules/Upgrades/EffectUpgradeToolsModule.h"
#include "Restaurant/Level/Modules/Upgrades/GlassUpgradeToolModule.h"
#include "Restaurant/Level/Modules/Upgrades/ItemUpgradeToolsModule.h"
#include "Restaurant/Level/Modules/Upgrades/UnlockedToolsModule.h"
#include "Restaurant/Level/Modules/Upgrades/UpgradeToolsModule.h"
#include "Restaurant/Support/LevelEffectsHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"

namespace game::test {
namespace {

// The fast-food items by their position in the shop sheet.
constexpr int kFrier = 0;
// These positions double as shop item ids: the tests save levels under them and expect the
// recorded celebration ids to be built from them.
constexpr int kChicken = 1;
constexpr int kJuiceGlass = 7;
constexpr int kJuiceMaker = 8;
constexpr int kSalad = 6;

constexpr const char* kFirstPan = "Level/Table/CookerModule/Grill_1/GrillSteak/GrillSteak";
constexpr const char* kFirstPanFood = "Level/Table/CookerModule/Grill_1/GrillSteak/Food";
constexpr const char* kRawChicken = "Level/Table/RawSteakModule";
constexpr const char* kCelebrations = "Level/Table/UpgradeCelebrations/";

// A test first saves shop levels, then starts the kitchen, then lets time run and reads the scene,
// the audio log or the profile. The levels have to be saved before the start, because the upgrade
// modules set the tools up from them while the level is being built.
class ToolUpgradesTest : public LevelEffectsHarness {
 protected:
  // Where the celebration sparkles played, in request order.
  std::vector<engine::Vector3> Celebrated() const { return journal.Positions<SunClickEffect>(); }

  // Saves the items' levels in the profile as the shop does and reloads the shop.
  void SaveLevels(const std::map<int, int>& levels) {
    // The list holds just the items named in the map, so an item left out has no saved level and
    // the tests expect it at level 0. Saving alone is not enough: the running shop takes the new
    // list when it is initialized again.
    std::vector<ShopUpgradeItem> items;
    for (const auto& [id, level] : levels) items.push_back(ShopUpgradeItem{id, level});
    data->Save(DataType::Shop, items);
    Shop().Initialize(&config);
  }
  ShopManager& Shop() { return *context->Get<ShopManager>(); }

  // The first fast-food level: the upgrade modules in the level's order on
  // the views the scene has, then the tools; the start bar ends when asked.
  void StartKitchen(const Prepare& prepare = nullptr, bool endStartBar = true) {
    // The prepare callback goes in with the level start, before a single upgrade module exists, so
    // scene objects and view data changed there are what the modules find.
    StartLevel(config.GetLevel(0), false, prepare);
    engine::Component* view = levelView;
    // The celebration module is kept in the fixture so that tests can ask whether it has disposed
    // itself. The other modules need no handle and use the shorter overload.
    AddOnView<EffectUpgradeToolsModule, EffectUpgradeToolsView>(view, celebration);
    AddOnView<DrinkMakerUpgradeToolsModule, DrinkMakerUpgradeToolsView>(view);
    AddOnView<GlassUpgradeToolModule, GlassUpgradeToolView>(view);
    AddOnView<CookerUpgradeToolsModule, CookerUpgradeToolsView>(view);
    AddOnView<UpgradeToolsModule, UpgradeToolsView>(view);
    AddOnView<UnlockedToolsModule, UnlockedToolsView>(view);
    AddOnView<ItemUpgradeToolsModule, ItemUpgradeToolsView>(view);
    // The tools come last because they start with the pans, times and pictures that the upgrade
    // modules have already set. Made earlier, they would start on the untouched scene.
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub))
      AddModule(module);
    // The celebration's second is counted from this event. A test that passes false has to fire it
    // itself.
    if (endStartBar) hub->FireStartBarEnded();
  }
  template <class TModule, class TView>
  void AddOnView(engine::Component* levelComponent) {
    // The level keeps the module through AddModule, so this pointer can be dropped when the helper
    // returns.
    std::shared_ptr<TModule> unused;
    AddOnView<TModule, TView>(levelComponent, unused);
  }
  template <class TModule, class TView>
  void AddOnView(engine::Component* levelComponent, std::shared_ptr<TModule>& module) {
    auto* view = levelComponent->GetGameObject()->GetComponent<TView>();
    // ASSERT_NE leaves just this helper: a missing view fails the test, but StartKitchen goes on
    // with the next module and the caller's pointer keeps its old value.
    ASSERT_NE(view, nullptr);
    module = std::make_shared<TModule>(view);
    AddModule(module);
  }

  // A missing object, a missing renderer and a renderer without a sprite all give the empty
  // string, so an expected "" means that no picture is drawn there.
  std::string SpriteAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* renderer = object != nullptr ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer != nullptr && renderer->GetSprite() != nullptr ? renderer->GetSprite()->Name() : "";
  }
  // The object's parents count too: an active object below an inactive parent is not shown, and
  // neither is a path that finds nothing.
  bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // The exists flag is not looked at, because the tests treat a profile without a record like an
  // empty set.
  std::set<int> SavedNewUpgradeIds() {
    bool exists = false;
    return data->Load<std::set<int>>(DataType::NewUpgradeIds, exists);
  }
  engine::Vector3 Marker(const std::string& name) { return PointOf(kCelebrations + name); }

  // Each StartKitchen replaces this with the new level's module, so it speaks for the latest
  // start.
  std::shared_ptr<EffectUpgradeToolsModule> celebration;
};

// One row holds a shop level given to all five items and what the scene must then show. The last
// field is the ending of the one juice maker trim that is visible, and the other trims must be
// hidden.
struct LevelCase {
  int level;
  int pans;
  float fryTime;
  const char* panSprite;
  const char* rawFoodSprite;
  const char* saladSprite;
  const char* shownTrim;
};

// Adds the row parameter to the fixture, so each shop level runs as its own test in a fresh level.
class ToolUpgradeLevelsTest : public ToolUpgradesTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(ToolUpgradeLevelsTest, TheShopLevelSetsTheToolsAmountsTimesAndPicturesBeforeTheToolsStart) {
  const LevelCase& c = GetParam();
  SaveLevels({{kFrier, c.level},
              {kChicken, c.level},
              {kSalad, c.level},
              {kJuiceMaker, c.level},
              {kJuiceGlass, c.level}});
  StartKitchen();
  const Kitchen& kitchen = hub->GetKitchen(KitchenType::Kitchen1);
  // This one is an ASSERT because the first pan is read right after it, which needs a list that is
  // not empty.
  ASSERT_EQ(static_cast<int>(kitchen.Cookers.size()), c.pans);
  EXPECT_FLOAT_EQ(kitchen.Cookers[0]->FriedDuration, c.fryTime);
  EXPECT_EQ(SpriteAt(kFirstPan), c.panSprite);
  EXPECT_EQ(SpriteAt("Level/Table/Salad"), c.saladSprite);
  for (int trim = 1; trim <= 3; ++trim) {
    const std::string path = "Level/Table/UpgradeDecor/JuiceMakerTrim_" + std::to_string(trim);
    // Each trim is checked for both outcomes. At level 1 the ending is "_2", so JuiceMakerTrim_2
    // must be shown while JuiceMakerTrim_1 and JuiceMakerTrim_3 must not.
    EXPECT_EQ(Shown(path), path.ends_with(c.shownTrim)) << path;
  }
  // The pan food takes the upgraded raw chicken's pictures.
  Tap(kRawChicken);
  EXPECT_EQ(SpriteAt(kFirstPanFood), c.rawFoodSprite);
  // The glass fills through its level's stages.
  auto* glass = engine::GameObject::Find("Level/Table/DrinkMakerModule/JuiceMaker/ProgressGlass")
                    ->GetComponent<BaseGlassView>();
  // Guards the call to front() below, which is undefined on an empty list.
  ASSERT_FALSE(glass->FillStages().empty());
  // The first stage carries the item level and then stage number 0, so at level 2 the name is
  // FastFoodJuiceGlass_2_0.
  EXPECT_EQ(glass->FillStages().front()->Name(), "FastFoodJuiceGlass_" + std::to_string(c.level) + "_0");
}

// Each level adds a pan and takes a second off the frying: 2 pans at 6 s, 3 at 5 s, 4 at 4 s. The
// trim endings count from 1, one above the level.
INSTANTIATE_TEST_SUITE_P(
    Levels, ToolUpgradeLevelsTest,
    testing::Values(LevelCase{0, 2, 6, "FastFoodFrier_0", "FastFoodChicken_0_Raw", "FastFoodSalad_0", "_1"},
                    LevelCase{1, 3, 5, "FastFoodFrier_1", "FastFoodChicken_1_Raw", "FastFoodSalad_1", "_2"},
                    LevelCase{2, 4, 4, "FastFoodFrier_2", "FastFoodChicken_2_Raw", "FastFoodSalad_2", "_3"}),
    [](const testing::TestParamInfo<LevelCase>& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(ToolUpgradesTest, UpgradedItemsAreCelebratedOnceASecondAfterTheStartBarAtTheirLevelsPlace) {
  SaveLevels({{kFrier, 1}, {kChicken, 1}});
  StartKitchen();
  // 0.9 s is just short of the second and the next 0.2 s makes 1.1 s, so the pair of checks pins
  // the delay from both sides.
  Seconds(0.9);
  EXPECT_TRUE(Celebrated().empty());
  Seconds(0.2);
  ASSERT_EQ(Celebrated().size(), 2u);
  // The marker's number is one above the saved level: level 1 plays at FastFoodFrier_2 and level
  // 2, further down, at FastFoodFrier_3. The chicken's marker has no number. The sparkles come in
  // the order frier, chicken.
  EXPECT_EQ(Celebrated()[0], Marker("FastFoodFrier_2"));
  EXPECT_EQ(Celebrated()[1], Marker("FastFoodChicken"));
  EXPECT_EQ(audio->Count("PlaySound NewElementShowingUpInTheRestaurant"), 2);
  // A recorded id is the item's id plus 10000 for each level, so the frier at level 1 gives 10000
  // and the chicken 10001. Each level of an item thus has its own entry and is celebrated
  // separately.
  const std::set<int> expected = {kFrier + 10000, kChicken + 10000};
  EXPECT_EQ(Shop().NewUpgradedIds, expected);
  EXPECT_EQ(SavedNewUpgradeIds(), expected);
  // With its work done the module disposes itself, without waiting for the end of the level.
  EXPECT_TRUE(celebration->IsDisposed());
  Seconds(2);
  EXPECT_EQ(Celebrated().size(), 2u);

  // The next play has seen them; the next level is new again.
  StartKitchen();
  Seconds(1.5);
  EXPECT_EQ(Celebrated().size(), 2u);
  // The frier's new id 20000 is not recorded yet, while the chicken's 10001 is, so exactly one
  // more celebration joins the two before it.
  SaveLevels({{kFrier, 2}, {kChicken, 1}});
  StartKitchen();
  Seconds(1.5);
  ASSERT_EQ(Celebrated().size(), 3u);
  EXPECT_EQ(Celebrated()[2], Marker("FastFoodFrier_3"));
  EXPECT_EQ(SavedNewUpgradeIds().count(kFrier + 20000), 1u);
}

TEST_F(ToolUpgradesTest, TheCelebrationWaitsForASecondOfUnpausedPlay) {
  SaveLevels({{kFrier, 1}});
  StartKitchen();
  // Paused 0.3 s inside the second: 0.7 s of play is not yet enough.
  Seconds(0.4);
  // The paused 0.3 s must not count. After the next step 1.0 s has gone by on the clock but just
  // 0.7 s of play.
  hub->SetPause(true);
  Seconds(0.3);
  hub->SetPause(false);
  Seconds(0.3);
  EXPECT_TRUE(Celebrated().empty());
  // Brings the play time to 0.95 s, still short of the second. The 0.1 s after it makes 1.05 s and
  // the sparkles play.
  Seconds(0.25);
  EXPECT_TRUE(Celebrated().empty());
  Seconds(0.1);
  EXPECT_EQ(Celebrated().size(), 1u);

  // A pause over the due moment holds it as long.
  SaveLevels({{kFrier, 2}});
  // The frier at level 2 has not been celebrated, so this start has something due again. The count
  // goes on from the one above.
  StartKitchen();
  Seconds(0.5);
  hub->SetPause(true);
  // The clock passes the due moment inside the pause with 0.5 s played. Another 0.45 s makes 0.95
  // s, and the last 0.1 s crosses the second.
  Seconds(1.5);
  EXPECT_EQ(Celebrated().size(), 1u);
  hub->SetPause(false);
  Seconds(0.45);
  EXPECT_EQ(Celebrated().size(), 1u);
  Seconds(0.1);
  EXPECT_EQ(Celebrated().size(), 2u);
}

TEST_F(ToolUpgradesTest, NothingIsCelebratedBeforeTheStartBarEndsNorForItemsAtTheirFirstLevel) {
  StartKitchen(nullptr, false);
  // Three seconds would be plenty if the delay ran from the level's start, so the silence shows
  // that it waits for the start bar.
  Seconds(3);
  hub->FireStartBarEnded();
  Seconds(1.5);
  EXPECT_TRUE(Celebrated().empty());
  EXPECT_TRUE(SavedNewUpgradeIds().empty());
  // The module finishes and disposes itself even when it finds nothing to celebrate.
  EXPECT_TRUE(celebration->IsDisposed());
  celebration->Dispose();  // the level's own teardown comes again
}

TEST_F(ToolUpgradesTest, AHiddenItemIsNeitherCelebratedNorRecorded) {
  SaveLevels({{kFrier, 1}, {kChicken, 1}});
  // The raw chicken is switched off before the modules are created, so its upgrade has no visible
  // item to point at although its level is saved.
  StartKitchen([](GameModel&, LevelView&) { engine::GameObject::Find(kRawChicken)->SetActive(false); });
  Seconds(1.1);
  ASSERT_EQ(Celebrated().size(), 1u);
  EXPECT_EQ(Celebrated()[0], Marker("FastFoodFrier_2"));
  // The chicken's 10001 stays out of the record. Since a recorded id counts as seen, adding it
  // here would use up a celebration that nobody saw.
  EXPECT_EQ(SavedNewUpgradeIds(), (std::set<int>{kFrier + 10000}));
}

TEST_F(ToolUpgradesTest, ARecordedStateWithoutAPlaceIsKeptWithoutSparkles) {
  SaveLevels({{kFrier, 1}});
  StartKitchen([](GameModel&, LevelView& view) {
    // Every entry loses its level 2 place, which is the one used for saved level 1. The upgrade is
    // still new but has nowhere to sparkle.
    for (auto& entry : view.GetGameObject()->GetComponent<EffectUpgradeToolsView>()->EffectUpgradeTools)
      entry.PositionLevel2 = nullptr;
  });
  Seconds(1.1);
  EXPECT_TRUE(Celebrated().empty());
  EXPECT_EQ(audio->Count("PlaySound NewElementShowingUpInTheRestaurant"), 0);
  // The id is recorded all the same, so the sound and the sparkles are skipped but the upgrade
  // counts as seen.
  EXPECT_EQ(SavedNewUpgradeIds(), (std::set<int>{kFrier + 10000}));
}

TEST_F(ToolUpgradesTest, AMissingUpgradePictureLeavesTheRendererEmptyAndLogsItsPath) {
  StartKitchen([](GameModel&, LevelView& view) {
    auto* upgrades = view.GetGameObject()->GetComponent<UpgradeToolsView>();
    auto* counter = engine::GameObject::Find("Level/Table/Counter")->GetComponent<engine::SpriteRenderer>();
    // One added entry has a renderer and a picture that does not exist. The other, for the
    // ingredient pictures, has no renderer at all, and its picture is looked up and logged all the
    // same.
    upgrades->Datas.push_back(UpgradeToolData{ItemUpgradeType::FastFoodTomatoSauce, counter});
    upgrades->IngredientDatas.push_back(UpgradeToolData{ItemUpgradeType::FastFoodCheeseSticks, nullptr});
  });
  EXPECT_EQ(SpriteAt("Level/Table/Counter"), "");
  EXPECT_EQ(CountLogged("Not found sprite FastFood/Sprites/Upgrades/FastFoodTomatoSauce_0"), 1);
  // The path has to be spelled exactly as the module builds it, "ingridient" included, or the
  // count would be 0.
  EXPECT_EQ(
      CountLogged(
          "Not found sprite FastFood/Sprites/UpgradeIngredients/FastFoodCheeseSticks_0_upgrade_ingridient"),
      1);
  // The counter-check: a picture that exists is not reported. The _0 endings come from starting
  // without saved levels.
  EXPECT_EQ(CountLogged("Not found sprite FastFood/Sprites/Upgrades/FastFoodFrier_0"), 0);
}

TEST_F(ToolUpgradesTest, AnItemOfAnotherRestaurantKeepsTheScenesPictures) {
  StartKitchen([](GameModel&, LevelView& view) {
    // The first entry of each view is given an item of the seafood restaurant, so the modules must
    // leave those two renderers alone.
    view.GetGameObject()->GetComponent<UpgradeToolsView>()->Datas.front().Type =
        ItemUpgradeType::SeafoodRawFish;
    view.GetGameObject()->GetComponent<ItemUpgradeToolsView>()->Datas.front().Type =
        ItemUpgradeType::SeafoodRawFish;
  });
  // A name without a level ending is the scene's own picture, as the module would have put
  // FastFoodFrier_0 there. The salad has no sprite in the scene, so it stays empty.
  EXPECT_EQ(SpriteAt(kFirstPan), "FastFoodFrier");
  EXPECT_EQ(SpriteAt("Level/Table/Salad"), "");
}

}  // namespace
}  // namespace game::test
