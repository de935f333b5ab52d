// The pizza station on a small fixture scene with fixture shop rows: dough
// on a plate, a topping, the plate into an oven, baking with the pan timer,
// serving straight from the oven, throwing away, the helping hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Main/Config/ConfigRanges.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/PizzaFoodView.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Core/Files.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/Template.h"
#include "engine/Tween/Tweens.h"

namespace game::test {
namespace {

// Dough stock, two plates with their dough and cheese pictures, two ovens
// each with its timer and the pizza drawn in it (cheese and dough).
constexpr const char* kFixture = R"({
 "template": 1,
 "root": {"name": "PizzaStation", "transform": {}, "children": [
  {"name": "Dough", "transform": {"position": [-6, 0.5, 0]}, "components": [
    {"type": "SpriteRenderer", "sprite": "Sprites/Tools/PizzaDough"},
    {"type": "RawPizzaView", "ToolType": "PizzaDough", "Ingredient": "Pizza", "SrClickableArea": "@Dough#SpriteRenderer",
     "GoDishes": ["@Plates/Plate_1/Dishes/Dough", "@Plates/Plate_2/Dishes/Dough"], "_kitchen": "Kitchen1"}]},
  {"name": "Plates", "transform": {}, "components": [
    {"type": "SpotPizzaView", "ToolType": "PizzaPlates",
     "SrPlates": ["@Plates/Plate_1#SpriteRenderer", "@Plates/Plate_2#SpriteRenderer"],
     "GoDishes": ["@Plates/Plate_1/Dishes", "@Plates/Plate_2/Dishes"], "_kitchen": "Kitchen1"}],
   "children": [
    {"name": "Plate_1", "transform": {"position": [-3, 0.5, 0]}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Tools/KitchenPlate"}],
     "children": [{"name": "Dishes", "transform": {}, "children": [
       {"name": "Dough", "transform": {}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Food/Pizza"}]}]}]},
    {"name": "Plate_2", "transform": {"position": [-1, 0.5, 0]}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Tools/KitchenPlate"}],
     "children": [{"name": "Dishes", "transform": {}, "children": [
       {"name": "Dough", "transform": {}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Food/Pizza"}]}]}]}]},
  {"name": "Ovens", "transform": {}, "components": [
    {"type": "CookerPizzaView", "ToolType": "PizzaOven",
     "SrCookers": ["@Ovens/Oven_1#SpriteRenderer", "@Ovens/Oven_2#SpriteRenderer"], "PlateFoods": [],
     "CookerTimers": ["@Ovens/Timer_1#CookerTimerView", "@Ovens/Timer_2#CookerTimerView"],
     "CookerFoodViews": ["@Ovens/Food_1#PizzaFoodView", "@Ovens/Food_2#PizzaFoodView"], "_kitchen": "Kitchen1"}],
   "children": [
    {"name": "Oven_1", "transform": {"position": [2, 0.5, 0]}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Tools/PizzaOven"}]},
    {"name": "Timer_1", "transform": {}, "components": [{"type": "CookerTimerView", "_timerBackgroundImages": [],
      "_timerFillImages": [], "_timerFrontImages": [], "_timerFrontImage": null, "_timerFillImage": null,
      "_timerBackgroundImage": null, "_fire": null}]},
    {"name": "Food_1", "transform": {}, "components": [{"type": "PizzaFoodView", "_pizzaCookers": [
      {"SrFood": "@Ovens/Food_1/Cheese#SpriteRenderer", "IngredientsFood": "Mozzarella",
       "Sprites": ["Sprites/Food/Mozzarella", "Sprites/Food/Pizza", "Sprites/Food/FastFoodChickenBurnt"]},
      {"SrFood": "@Ovens/Food_1/Basil#SpriteRenderer", "IngredientsFood": "PizzaBasil",
       "Sprites": ["Sprites/Food/PizzaBasil", "Sprites/Food/PizzaBasil", "Sprites/Food/FastFoodChickenBurnt"]}],
      "_goActives": ["@Ovens/Food_1/Heat"], "_goInactives": []}],
     "children": [
      {"name": "Cheese", "transform": {}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Food/Mozzarella"}]},
      {"name": "Basil", "transform": {}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Food/PizzaBasil"}]},
      {"name": "Heat", "transform": {}}]},
    {"name": "Oven_2", "transform": {"position": [4, 0.5, 0]}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Tools/PizzaOven"}]},
    {"name": "Timer_2", "transform": {}, "components": [{"type": "CookerTimerView", "_timerBackgroundImages": [],
      "_timerFillImages": [], "_timerFrontImages": [], "_timerFrontImage": null, "_timerFillImage": null,
      "_timerBackgroundImage": null, "_fire": null}]},
    {"name": "Food_2", "transform": {}, "components": [{"type": "PizzaFoodView", "_pizzaCookers": [],
      "_goActives": [], "_goInactives": []}]}]}
 ]}
})";

// Paths here are relative to the station root, because Object() looks them up from the station's
// own transform.
constexpr const char* kDough = "Dough";
std::string Plate(int number) { return "Plates/Plate_" + std::to_string(number); }
// Oven and plate numbers in paths start at 1, while Slot() and Spots count from 0: Oven(1) gives
// "Ovens/Oven_1", which is Slot(0).
std::string Oven(int number) { return "Ovens/Oven_" + std::to_string(number); }

// Runs the pizza tools inside a real level, but on a station built from kFixture. StartStation()
// builds the station, its modules and the event recorder, so a test calls it before any other
// helper. Taps go in through the input, and results are read from the kitchen model, the scene
// objects and the recorded events.
class PizzaToolsTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    // Both managers are installed before the injection below, so that UILinkManager can be given
    // whatever it asks for from the context.
    context->Install(std::make_shared<SessionManager>(), std::make_shared<UILinkManager>());
    context->Get<Injector>()->Inject(context->Get<UILinkManager>());
    AddShopRows();
  }
  void TearDown() override {
    // The level ends while the station still exists, because its modules were created from the
    // views on that object. The null check covers a test that failed before the station was
    // instantiated.
    EndLevel();
    if (station != nullptr) engine::GameObject::DestroyImmediate(station);
    station = nullptr;
    LevelHarness::TearDown();
  }

  // The pizza items in the fast-food shop: two of each at level 0, 6 s to bake.
  void AddShopRows() {
    const std::string path = std::string(PD_TEST_DATA_DIR) + "/Config/" +
                             std::string(ConfigRanges::AssetName(RemoteConfig::GeneralData)) + ".json";
    // An unreadable file turns into an empty object. The loop below then has nothing to walk, no
    // rows are added, and the assertion at the end decides whether the load passes.
    auto reply = nlohmann::json::parse(engine::Files::ReadText(path).value_or("{}"));
    for (auto& range : reply["valueRanges"]) {
      // rfind with position 0 matches only at the start, so this keeps the ranges whose name
      // begins with "ShopUpgrades!" and skips the rest.
      if (range["range"].get<std::string>().rfind("ShopUpgrades!", 0) != 0) continue;
      // Three items at three levels make nine rows. The seconds fall and the amount grows with the
      // level: level 0 has 6 and 2, level 1 has 5 and 3, level 2 has 4 and 4. The tests below rely
      // on the level 0 values.
      for (const char* item : {"PizzaDough", "PizzaPlates", "PizzaOven"})
        for (int level = 0; level < 3; ++level)
          range["values"].push_back({"FastFood", item, std::to_string(level), std::to_string(6 - level),
                                     std::to_string(2 + level), "10", "0", "1", "1", "1"});
    }
    // The changed document goes through the same config the level reads, so this has to happen
    // before StartStation().
    ASSERT_TRUE(config.LoadOnline(RemoteConfig::GeneralData, reply.dump()));
  }

  // A fast-food level ordering one cheese pizza per customer, the station
  // under the level and its tools started; the start bar has ended.
  void StartStation(const Prepare& prepare = nullptr) {
    const LevelInfo level =
        Level(RestaurantType::FastFood, {Record({Dish("Pizza", {Ingredient::Pizza, Ingredient::Mozzarella})})});
    // The callback builds the station during the level's preparation, so the price and the objects
    // are in place before the tool modules are created. A test's own prepare runs last and can
    // still change the model, as the burn-proof test does.
    StartLevel(level, false, [&](GameModel& model, LevelView& view) {
      model.PricesMap[Ingredient::Mozzarella] = 5;
      std::string error;
      fixture = engine::Template::Parse("Tests/PizzaStation", "Tests/PizzaStation.json", kFixture, &error);
      ASSERT_TRUE(fixture) << error;
      station = fixture->Instantiate();
      ASSERT_NE(station, nullptr);
      if (prepare) prepare(model, view);
    });
    // An assertion that fails inside the callback only leaves the callback, so the station is
    // checked again here before it is dereferenced.
    ASSERT_NE(station, nullptr);
    // Modules are created from the station root alone, which limits them to the dough, plates and
    // ovens of the fixture.
    for (const auto& module : ToolModuleTable::CreateModules(*station, *hub)) AddModule(module);
    // The recorder exists before the start bar ends, so events are counted from that moment on.
    events = std::make_unique<HubRecorder>(hub);
    hub->FireStartBarEnded();
  }

  // All three tools of the fixture name Kitchen1, so dough, plates and ovens share this one
  // kitchen model.
  Kitchen& Pizzas() { return hub->GetKitchen(KitchenType::Kitchen1); }
  BaseCookerModel& Slot(int index) { return *Pizzas().Cookers.at(index); }
  // The station's object at the path under it.
  engine::GameObject* Object(const std::string& path) {
    // A wrong path is recorded as a failure and gives null. The tap helpers use the result
    // directly, so they need a path that exists.
    engine::Transform* found = station->GetTransform()->Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found != nullptr ? found->GetGameObject() : nullptr;
  }
  // Asks for the whole chain of parents, so a dough picture also counts as hidden when only its
  // Dishes parent is switched off.
  bool Shown(const std::string& path) {
    engine::GameObject* object = Object(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // Touches the object's world position and runs one frame, so the tools have handled the tap by
  // the time it returns.
  void TapOn(const std::string& path) {
    input->EmulateTouch(Object(path)->GetTransform()->Position());
    Frame();
  }
  void DoubleTapOn(const std::string& path) {
    // The point is read once, so both touches land on the same spot whatever the first one starts.
    // The frame between them lets the first touch work as a plain tap before the double click
    // arrives.
    const engine::Vector3 point = Object(path)->GetTransform()->Position();
    input->EmulateTouch(point);
    Frame();
    input->EmulateDoubleClick(point);
    Frame();
  }
  // A cheese pizza put together on plate 1 (the cheese stands in for a garnish tool).
  void CheesePizzaOnPlate() {
    // Plate 1 has to be empty: the cheese goes straight into Spots[0], on the expectation that the
    // dough landed there. The plate then holds two ingredients, dough below cheese.
    TapOn(kDough);
    Pizzas().Spots[0]->Add(Ingredient::Mozzarella);
  }
  // Counts from the beginning of the recording, so tests compare against an earlier reading
  // instead of a fixed number.
  int Bells() { return audio->Count("PlaySound BellCookedPrepared"); }

  std::shared_ptr<engine::Template> fixture;
  // Owned by this class: instantiated in StartStation() and destroyed in TearDown().
  engine::GameObject* station = nullptr;
  std::unique_ptr<HubRecorder> events;
};

TEST_F(PizzaToolsTest, DoughAToppingAndAPlateTapBakeAPizzaThatATapServes) {
  StartStation();
  ASSERT_EQ(Pizzas().Spots.size(), 2u);
  ASSERT_EQ(Pizzas().Cookers.size(), 2u);
  // The order is waiting from the start, so the taps that serve nothing further down fail because
  // of the pizza's state and not for lack of a customer.
  orders->CreateOrder(0);
  TapOn(kDough);
  EXPECT_EQ(Pizzas().Spots[0]->LastIngredient(), Ingredient::Pizza);
  EXPECT_TRUE(Shown(Plate(1) + "/Dishes/Dough"));
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT"), 0);
  // Dough alone is no pizza: the tap does nothing at all.
  engine::Tweens::KillAll();
  TapOn(Plate(1));
  EXPECT_TRUE(Slot(0).IsEmpty());
  // The tweens of earlier taps were killed just before, so any tween found here would come from
  // this plate tap.
  EXPECT_FALSE(engine::Tweens::IsTweening(Object(Plate(1))->GetTransform()));

  Pizzas().Spots[0]->Add(Ingredient::Mozzarella);
  // Clears the record so that the counts below belong to the tap that sends the pizza to the oven.
  events->Clear();
  TapOn(Plate(1));
  ASSERT_FALSE(Slot(0).IsEmpty());
  const auto pizza = Slot(0).GetIngredients();
  EXPECT_EQ(std::vector<Ingredient>(pizza.begin(), pizza.end()),
            (std::vector<Ingredient>{Ingredient::Mozzarella, Ingredient::Pizza}));  // top down
  // Duration counts down from the baking and burning time together: 6 s from the shop row plus 8 s
  // make 14. Above 8 the pizza is baking, from there down to 0 it is baked, and below 0 it is
  // burnt. The tolerance covers the time of the tap's own frame.
  EXPECT_NEAR(Slot(0).Duration, 14, 0.03f);
  EXPECT_TRUE(Pizzas().Spots[0]->Dish().Empty());
  EXPECT_EQ(events->Count("SPOT_CLEAR 0 Kitchen1"), 1);
  EXPECT_FALSE(Shown(Plate(1) + "/Dishes/Dough"));
  // The oven's food view is read only after another frame, which gives it time to follow the
  // model.
  Frame();
  auto* food = Object("Ovens/Food_1");
  EXPECT_TRUE(food->ActiveSelf());
  EXPECT_EQ(food->GetComponent<PizzaFoodView>()->Type(), CookerFoodType::Raw);
  EXPECT_TRUE(Shown("Ovens/Food_1/Cheese"));
  // The basil picture belongs to PizzaBasil, which this pizza lacks, so it stays hidden although
  // its object is active in the fixture.
  EXPECT_FALSE(Shown("Ovens/Food_1/Basil"));
  EXPECT_TRUE(Shown("Ovens/Food_1/Heat"));

  // Baking: a tap serves nothing.
  TapOn(Oven(1));
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);
  const int bells = Bells();
  // 14 less 6.1 leaves about 7.9 s, just under the 8 s mark, so the pizza has turned from raw to
  // baked and the bell has rung once.
  Seconds(6.1);
  EXPECT_EQ(Bells(), bells + 1);
  EXPECT_EQ(food->GetComponent<PizzaFoodView>()->Type(), CookerFoodType::Fried);
  // The Sprites list is ordered raw, fried, burnt, so the baked cheese shows its second entry.
  EXPECT_EQ(Object("Ovens/Food_1/Cheese")->GetComponent<engine::SpriteRenderer>()
                ->GetSprite()->ResourcePath(),
            "Sprites/Food/Pizza");
  events->Clear();
  TapOn(Oven(1));
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
  EXPECT_EQ(events->Count("ORDER_COMPLETE 0 FinishAllDishes"), 1);
  EXPECT_TRUE(Slot(0).IsEmpty());
  EXPECT_FALSE(food->ActiveSelf());
  Frame(2);
  // Both rings are counted from the reading taken before baking ended: one for the baked pizza,
  // one after serving.
  EXPECT_EQ(Bells(), bells + 2);  // the emptied oven rings once
}

// Follows two pizzas through the same oven with no order at first. One is thrown away raw, the
// other bakes, is refused by the tap, burns and is thrown away too.
TEST_F(PizzaToolsTest, ADoubleTapThrowsABakingPizzaAwayAndABakedOneThatNobodyWantsStaysToBurn) {
  StartStation();
  CheesePizzaOnPlate();
  TapOn(Plate(1));
  DoubleTapOn(Oven(1));
  EXPECT_EQ(events->Count("ITEM_RECYCLE"), 1);
  EXPECT_TRUE(Slot(0).IsEmpty());
  DoubleTapOn(Oven(1));  // empty: nothing
  EXPECT_EQ(events->Count("ITEM_RECYCLE"), 1);

  CheesePizzaOnPlate();
  TapOn(Plate(1));
  Seconds(6.1);
  TapOn(Oven(1));  // baked, no order: it stays
  EXPECT_FALSE(Slot(0).IsEmpty());
  // Together with the 6.1 s above this makes 14.3 s, past the full 14, so the countdown has
  // dropped below zero.
  Seconds(8.2);
  EXPECT_LT(Slot(0).Duration, 0);
  auto* food = Object("Ovens/Food_1")->GetComponent<PizzaFoodView>();
  EXPECT_EQ(food->Type(), CookerFoodType::Burnt);
  EXPECT_FALSE(Shown("Ovens/Food_1/Heat"));
  // A customer now wants this dish, so only the burnt state can keep the next tap from serving it.
  orders->CreateOrder(0);
  TapOn(Oven(1));  // burnt: never served
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);
  DoubleTapOn(Oven(1));
  EXPECT_EQ(events->Count("ITEM_RECYCLE"), 2);
}

// The first touch serves the pizza, so the double click that follows finds an empty oven and has
// nothing to throw away.
TEST_F(PizzaToolsTest, ADoubleTapOnABakedPizzaThatAnOrderWantsServesItAtTheFirstTouch) {
  StartStation();
  orders->CreateOrder(0);
  CheesePizzaOnPlate();
  TapOn(Plate(1));
  Seconds(6.1);
  DoubleTapOn(Oven(1));
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
  EXPECT_EQ(events->Count("ITEM_RECYCLE"), 0);
}

TEST_F(PizzaToolsTest, WithEveryOvenBusyAPlateTapDoesNothing) {
  StartStation();
  // Each round fills one oven and leaves plate 1 free for the next. Only a few frames pass, so
  // both pizzas are still baking when the third is tapped.
  for (int oven = 0; oven < 2; ++oven) {
    CheesePizzaOnPlate();
    TapOn(Plate(1));
  }
  CheesePizzaOnPlate();
  TapOn(Plate(1));
  EXPECT_EQ(Pizzas().Spots[0]->Dish().Count(), 2u);
  // The two clears come from the rounds that found a free oven. The refused pizza keeps both
  // ingredients and adds none.
  EXPECT_EQ(events->Count("SPOT_CLEAR"), 2);
}

TEST_F(PizzaToolsTest, TheHelpingHandServesTheFirstServablePizzaWhateverPlateItNames) {
  StartStation();
  orders->CreateOrder(0);
  // Put in from the top down, as a plate sends them.
  for (int oven : {0, 1}) {
    Slot(oven).AddFood(Ingredient::Mozzarella);
    Slot(oven).AddFood(Ingredient::Pizza);
  }
  // Oven 1 still bakes; oven 2 is baked.
  Slot(0).Duration = 13;
  // 13 is above the 8 s mark and so still baking, while 3 lies between 0 and 8 and is servable. No
  // frame runs before the request, so the values stand exactly as set.
  Slot(1).Duration = 3;
  // The index -1 names no plate, and the ovens still look for a pizza to serve on their own.
  hub->FireAutoCompleteDish(KitchenType::Kitchen1, -1);
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
  EXPECT_TRUE(Slot(1).IsEmpty());
  EXPECT_FALSE(Slot(0).IsEmpty());
  // Another station's request is not the ovens'.
  orders->CreateOrder(1);
  // With a second order waiting and this pizza now baked, the foreign kitchen is the only thing
  // that can stop the serving.
  Slot(0).Duration = 3;
  hub->FireAutoCompleteDish(KitchenType::Kitchen2, 0);
  EXPECT_FALSE(Slot(0).IsEmpty());
}

TEST_F(PizzaToolsTest, ABurnProofOvenKeepsABakedPizzaServable) {
  // The flag is set in prepare, before the oven module is created.
  StartStation([](GameModel& model, LevelView&) { model.IsBurnProof = true; });
  CheesePizzaOnPlate();
  TapOn(Plate(1));
  Seconds(30);
  // 30 s would burn an ordinary pizza after 14. Here the countdown stops at 0.1, still above zero,
  // so the pizza counts as baked and the tap below can serve it.
  EXPECT_FLOAT_EQ(Slot(0).Duration, 0.1f);
  orders->CreateOrder(0);
  TapOn(Oven(1));
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
}

}  // namespace
}  // namespace game::test
