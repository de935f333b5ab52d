// The upgrade pictures of every restaurant kind's kitchen: with every shop
// item of the kind at its top level the level shows each upgraded picture
// its scene names (tools, plate food, pan food, garnish stocks, glass fill
// stages) and finds every one of them; a fresh profile shows the level-0
// pictures. Every upgraded item has its celebration places.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Managers/ShopManager/ShopUpgradeItem.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/Drink/BaseGlassView.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1View.h"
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
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"

namespace game::test {
namespace {

// Starts each restaurant kind's kitchen with its shop items at the top level or on a fresh
// profile, and compares the sprite names shown in the scene with names built from an item type and
// a level. Shop levels must be saved before the kitchen starts, because the upgrade modules set
// the pictures as they are added. The kind's scene decides which modules are added and which
// pictures are compared. A further check reads the celebration places straight from the scene, and
// a last test saves a screenshot of each upgraded kitchen.
struct KindCase {
  RestaurantType kind;
  // An object of the kitchen and the item its picture shows (a raw-food
  // stock, for fast food the potatoes).
  const char* picture;
  ItemUpgradeType pictureType;
  // Shop items of the kind with no object in its kitchen (no celebration).
  std::vector<ItemUpgradeType> withoutObject;
};

// Both suites below run over this list, so an entry added here gets the picture, celebration and
// screenshot tests at once.
const std::vector<KindCase> kKinds = {
    KindCase{RestaurantType::FastFood, "Level/Table/Potatoes", ItemUpgradeType::FastFoodBakedPotatoes, {}},
    KindCase{RestaurantType::HotdogsMeatballs,
             "Level/Table/Hotdogs/RawMeatModule/RawMeat",
             ItemUpgradeType::HotdogsMeatballsRawSausage,
             {ItemUpgradeType::HotdogsMeatballsHotdogBunsBack}},
    KindCase{RestaurantType::Seafood,
             "Level/Table/Shrimps/RawShrimpsModule/TapArea",
             ItemUpgradeType::SeafoodRawShrimps,
             {}},
    KindCase{RestaurantType::Juices,
             "Level/Table/Lemonade/RawLemonModule/RawLemons",
             ItemUpgradeType::JuicesRawLemon,
             {}},
    KindCase{RestaurantType::RibsWaffles,
             "Level/Table/Ribs/RawRibsModule",
             ItemUpgradeType::RibsWafflesRawRibs,
             {}},
    KindCase{
        RestaurantType::Mexican, "Level/Table/Nachos/RawNachosModule", ItemUpgradeType::MexicanRawNachos, {}},
    KindCase{RestaurantType::FishChicken,
             "Level/Table/ChickenModule/RawChicken",
             ItemUpgradeType::FishChickenRawChicken,
             {}}};

// A missing renderer or sprite gives an empty name, so a comparison fails with a readable message
// instead of a crash.
std::string Name(const engine::SpriteRenderer* renderer) {
  return renderer != nullptr && renderer->GetSprite() != nullptr ? renderer->GetSprite()->Name() : "";
}

class KitchenUpgradePicturesTest : public LevelEffectsHarness, public testing::WithParamInterface<KindCase> {
 protected:
  // Replaces the saved shop list with one entry per shop row of the kind, all at the given level.
  // Call it before StartKitchen; later calls would not reach modules that have already set their
  // pictures.
  void SetAllItems(RestaurantType kind, int level) {
    std::vector<ShopUpgradeItem> items;
    for (const ShopUpgradeInfo& row : config.ShopUpgrades())
      if (row.RestaurantType == kind) items.push_back(ShopUpgradeItem{row.Id, level});
    data->Save(DataType::Shop, items);
    // Initialized again after the save, so that the manager works from the new list.
    context->Get<ShopManager>()->Initialize(&config);
  }

  // The kind's first level with the upgrade modules its scene has views
  // for, in the level's order, then its tools.
  void StartKitchen(RestaurantType kind) {
    StartLevel(Level(kind, {}), false);
    // Cleared after the level start, so that the count of "Not found sprite" covers just the
    // modules added below and what follows them.
    Log::ResetForTests();
    AddIfViewed<EffectUpgradeToolsModule, EffectUpgradeToolsView>();
    AddIfViewed<DrinkMakerUpgradeToolsModule, DrinkMakerUpgradeToolsView>();
    AddIfViewed<GlassUpgradeToolModule, GlassUpgradeToolView>();
    AddIfViewed<CookerUpgradeToolsModule, CookerUpgradeToolsView>();
    AddIfViewed<UpgradeToolsModule, UpgradeToolsView>();
    AddIfViewed<UnlockedToolsModule, UnlockedToolsView>();
    AddIfViewed<ItemUpgradeToolsModule, ItemUpgradeToolsView>();
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub))
      AddModule(module);
    Frame(2);
  }
  // The view type decides: a scene without that view gets no module, so one list of calls serves
  // every kind.
  template <class TModule, class TView>
  void AddIfViewed() {
    if (auto* view = levelView->GetGameObject()->GetComponent<TView>(); view != nullptr)
      AddModule(std::make_shared<TModule>(view));
  }
  // Null when the level's object has no such view. The caller decides whether that is a failure or
  // a picture group the kind does without.
  template <class TView>
  TView* View() {
    return levelView->GetGameObject()->GetComponent<TView>();
  }

  // Every picture the kind's upgrade views name shows the level's sprite.
  void ExpectPicturesOfLevel(int level) {
    // At level 2 the suffix is "_2", so FastFoodBakedPotatoes must show "FastFoodBakedPotatoes_2".
    const std::string suffix = "_" + std::to_string(level);
    auto* tools = View<UpgradeToolsView>();
    // This view is required of every kind, while the others below are optional. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_NE(tools, nullptr);
    // With an empty list the loop below would pass without comparing anything.
    EXPECT_FALSE(tools->Datas.empty());
    for (const UpgradeToolData& entry : tools->Datas)
      EXPECT_EQ(Name(entry.Item), engine::EnumName(entry.Type) + suffix)
          << entry.Item->GetGameObject()->Name();
    // The spelling "ingridient" is part of the sprite names compared here, so it has to stay as it
    // is.
    for (const UpgradeToolData& entry : tools->IngredientDatas)
      EXPECT_EQ(Name(entry.Item), engine::EnumName(entry.Type) + suffix + "_upgrade_ingridient");
    if (auto* items = View<ItemUpgradeToolsView>()) {
      for (const ItemUpgradeToolData& entry : items->Datas)
        EXPECT_EQ(Name(entry.Renderer), engine::EnumName(entry.Type) + suffix);
    }
    if (auto* cookers = View<CookerUpgradeToolsView>()) {
      for (RawMainFoodLogic1View* stock : cookers->Modules) {
        ASSERT_NE(stock, nullptr);
        for (BaseCookerFoodView* food : stock->Foods) {
          // Every food of an upgradable stock has to be a CookerFoodView, the type that offers
          // SetMeatSprite.
          auto* pan = dynamic_cast<CookerFoodView*>(food);
          ASSERT_NE(pan, nullptr);
          // Sets the burnt look directly, so the level's pan picture can be checked without frying
          // anything. The pan keeps that look afterwards.
          pan->SetMeatSprite(CookerFoodType::Burnt);
          EXPECT_EQ(Name(pan->GetGameObject()->GetComponent<engine::SpriteRenderer>()),
                    engine::EnumName(stock->Ingredient) + suffix + "_Burnt");
        }
      }
    }
    if (auto* glasses = View<GlassUpgradeToolView>()) {
      for (BaseGlassView* glass : glasses->Glasses) {
        // Guards front() below, which is undefined on an empty list.
        ASSERT_FALSE(glass->FillStages().empty());
        // Two numbers end the name: first the upgrade level, then the fill stage. The first stage
        // at level 2 ends in "_2_0".
        EXPECT_EQ(glass->FillStages().front()->Name(),
                  engine::EnumName(glasses->ItemUpgradeType) + suffix + "_0");
      }
    }
  }
};

TEST_P(KitchenUpgradePicturesTest, EveryItemAtItsTopLevelShowsItsUpgradedPicturesAndAllAreFound) {
  const KindCase& c = GetParam();
  SetAllItems(c.kind, ShopManager::kItemLevelMax);
  StartKitchen(c.kind);
  // A picture that was asked for but not found leaves a log line, which also catches sprites that
  // the name checks below do not look at.
  EXPECT_EQ(CountLogged("Not found sprite"), 0);
  ExpectPicturesOfLevel(ShopManager::kItemLevelMax);
  auto* picture = engine::GameObject::Find(c.picture);
  ASSERT_NE(picture, nullptr);
  // The top level is written out as 2 here, so a change of kItemLevelMax needs a change in this
  // line too.
  EXPECT_EQ(Name(picture->GetComponent<engine::SpriteRenderer>()), engine::EnumName(c.pictureType) + "_2");
}

TEST_P(KitchenUpgradePicturesTest, AFreshProfileShowsTheFirstLevelsPicturesAndAllAreFound) {
  // SetAllItems is not called, so the shop keeps the harness's own state, in which every item
  // counts as level 0.
  StartKitchen(GetParam().kind);
  EXPECT_EQ(CountLogged("Not found sprite"), 0);
  ExpectPicturesOfLevel(0);
}

TEST_P(KitchenUpgradePicturesTest, EveryItemWithAnObjectHasACelebrationPlaceForEachLevel) {
  const KindCase& c = GetParam();
  // No upgrade module is added: the test reads only what the scene itself stores in the view.
  StartLevel(Level(c.kind, {}), false);
  auto* effects = View<EffectUpgradeToolsView>();
  ASSERT_NE(effects, nullptr);
  // Walks the shop's rows rather than the view's entries, so an item that the scene leaves out is
  // noticed.
  for (const ShopUpgradeInfo& row : config.ShopUpgrades()) {
    if (row.RestaurantType != c.kind) continue;
    const EffectUpgradeToolData* entry = nullptr;
    for (const EffectUpgradeToolData& candidate : effects->EffectUpgradeTools)
      if (candidate.Type == row.ItemType) entry = &candidate;
    const bool withoutObject =
        std::find(c.withoutObject.begin(), c.withoutObject.end(), row.ItemType) != c.withoutObject.end();
    // An item listed as having no object must really have no entry, which keeps the exception list
    // in step with the scene.
    if (withoutObject) {
      EXPECT_EQ(entry, nullptr) << engine::EnumName(row.ItemType);
      continue;
    }
    ASSERT_NE(entry, nullptr) << engine::EnumName(row.ItemType);
    EXPECT_NE(entry->Item, nullptr) << engine::EnumName(row.ItemType);
    // One place for each of the three levels; all have to be set, even for an item that is never
    // upgraded in a test.
    for (const engine::Transform* place : std::vector<const engine::Transform*>{
             entry->PositionLevel1, entry->PositionLevel2, entry->PositionLevel3}) {
      ASSERT_NE(place, nullptr) << engine::EnumName(row.ItemType);
      // The squared length must exceed 0.01, so a place within 0.1 of the origin counts as never
      // positioned. A place at (0.05, 0.05, 0) gives 0.005 and fails.
      EXPECT_GT(place->Position().SqrMagnitude(), 0.01f) << engine::EnumName(row.ItemType);
    }
  }
}

// Deriving from the picture fixture brings its helpers but not its tests, since TEST_P ties a test
// to the suite it names.
class KitchenUpgradeScreenshotTest : public KitchenUpgradePicturesTest {
 protected:
  void SetUp() override {
    KitchenUpgradePicturesTest::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    // Needs the loop from the base class, so the base SetUp has to run first.
    renderer->Attach(loop);
  }
  void TearDown() override {
    KitchenUpgradePicturesTest::TearDown();
    // Released after the base has torn down, so the attached renderer is still alive while the
    // level goes away.
    renderer.reset();
  }
  std::unique_ptr<engine::RenderSystem> renderer;
};

// Each kitchen with every item at its top level, food in the first pans.
TEST_P(KitchenUpgradeScreenshotTest, TheTopLevelKitchenIsDrawnWithItsUpgradedPictures) {
  const KindCase& c = GetParam();
  SetAllItems(c.kind, ShopManager::kItemLevelMax);
  StartKitchen(c.kind);
  if (auto* cookers = View<CookerUpgradeToolsView>()) {
    for (RawMainFoodLogic1View* stock : cookers->Modules) {
      // Stocks without a tap area, or with a hidden one, cannot be tapped and are passed over.
      if (stock->SrClickableArea == nullptr || !stock->SrClickableArea->GetGameObject()->ActiveInHierarchy())
        continue;
      input->EmulateTouch(stock->SrClickableArea->GetGameObject()->GetTransform()->Position());
      // One frame per touch, so that each tap is handled before the next one is sent.
      Frame();
    }
  }
  Seconds(0.5);
  // The kind is part of the file name, so the kitchens do not overwrite each other, while a
  // repeated run replaces its own picture.
  const std::string file =
      std::string(PD_TEST_DATA_DIR) + "/../kitchen_upgrades_" + engine::EnumName(c.kind) + ".png";
  ASSERT_TRUE(renderer->SaveScreenshot(file));
  // Checked after the taps, so it also covers sprites requested for the food put into the pans.
  EXPECT_EQ(CountLogged("Not found sprite"), 0);
}

// The kind's name becomes the test's suffix. GoogleTest requires these to be unique within a
// suite, so a kind may appear only once in kKinds.
INSTANTIATE_TEST_SUITE_P(Kinds, KitchenUpgradeScreenshotTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindCase>& info) {
                           return engine::EnumName(info.param.kind);
                         });

INSTANTIATE_TEST_SUITE_P(Kinds, KitchenUpgradePicturesTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindCase>& info) {
                           return engine::EnumName(info.param.kind);
                         });

}  // namespace
}  // namespace game::test
