// The seafood restaurant's orange juice played by taps on its shipped scene:
// glasses that refill on their own timers and the bottle that tours the
// glasses whose refill has just begun.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Level/Modules/Tools/Bottle/BottleModule.h"
#include "Restaurant/Level/Modules/Tools/Bottle/BottleView.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "Restaurant/Support/ReadyBells.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"

namespace game::test {
namespace {

// Plays a scene with two refilling juice glasses and checks their timers, their bells and the
// bottle that pours into them. Start builds the level, adds the tool modules, attaches the
// recorders and then ends the start bar, which sets the bottle off on its tour. From there the
// tests tap glasses, let time pass or fire the helping hand, and compare the glass models, the
// bottle's path and its position in the scene.
constexpr float kStep = 0.021f;  // one fixed step and a little
constexpr const char* kModule = "Level/Table/JuiceGlassesModule";
constexpr const char* kBottle = "Level/Table/JuiceGlassesModule/Bottle";
// Scene names count from 1, while the models, the bottle's path and the COLLECT_INGREDIENT events
// count from 0: Glass(2) belongs to Glasses()[1] and to path entry 1.
std::string Glass(int number) { return std::string(kModule) + "/JuiceGlass_" + std::to_string(number) + "/JuiceGlass"; }
std::string PourPlace(int number) {
  return std::string(kModule) + "/JuiceGlass_" + std::to_string(number) + "/PourPlace";
}

class BottleRefillTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    sessions = std::make_shared<SessionManager>();
    links = std::make_shared<UILinkManager>();
    context->Install(sessions, links);
    // Comes after Install, since the injector is taken from the same context that holds the
    // managers.
    context->Get<Injector>()->Inject(links.get());
  }

  // The seafood restaurant's first level, every customer asking for orange
  // juice; its tools started in scene order. Orders are opened by hand.
  void Start(bool endStartBar = true) {
    const Ingredient drink = Ingredient::SeafoodOrangeJuice;
    StartLevel(Level(RestaurantType::Seafood, {Record({Dish("Juice", {drink})}), Record({Dish("Juice", {drink})}),
                                               Record({Dish("Juice", {drink})})}),
               false);
    tools = ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub);
    // The glass models are there once the modules have been added, so the bells, which listen to
    // those models, are made further down.
    for (const auto& module : tools) AddModule(module);
    events = std::make_unique<HubRecorder>(hub);
    bottle = engine::GameObject::Find(kBottle)->GetComponent<BottleView>();
    bells = std::make_unique<ReadyBells>(*audio, Glasses());
    // Fired last, so that the recorders are in place when the bottle begins. Passing false leaves
    // the level in the state before the tour.
    if (endStartBar) hub->FireStartBarEnded();
  }

  std::vector<std::shared_ptr<DrinkMakerModel>>& Glasses() { return hub->GetKitchen(KitchenType::Kitchen2).DrinkMakers; }
  // A hidden parent hides the object as well, and a path that finds nothing counts as not shown.
  bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  engine::Vector3 PositionOf(const std::string& path) {
    return engine::GameObject::Find(path)->GetTransform()->Position();
  }
  // Compares x and y and leaves depth out; the text in when tells which stage of the tour failed.
  void ExpectBottleAt(const std::string& place, const char* when) {
    const engine::Vector3 at = bottle->GetTransform()->Position();
    const engine::Vector3 expected = PositionOf(place);
    EXPECT_NEAR(at.x, expected.x, 0.01f) << when;
    EXPECT_NEAR(at.y, expected.y, 0.01f) << when;
  }
  // The glasses' own bells: the station's soup pot rings too.
  int Bells() { return bells->Count; }

  std::shared_ptr<SessionManager> sessions;
  std::shared_ptr<UILinkManager> links;
  std::unique_ptr<HubRecorder> events;
  std::unique_ptr<ReadyBells> bells;
  std::vector<std::shared_ptr<Module<>>> tools;
  BottleView* bottle = nullptr;
};

TEST_F(BottleRefillTest, TheShopAmountOfGlassesRefillsFromTheStartAndTheRestStayHidden) {
  Start(false);
  ASSERT_EQ(Glasses().size(), 2u);
  for (const auto& glass : Glasses()) {
    EXPECT_FLOAT_EQ(glass->Duration, 6);
    EXPECT_FALSE(glass->IsReady);
  }
  EXPECT_TRUE(Shown(Glass(1)));
  EXPECT_TRUE(Shown(Glass(2)));
  EXPECT_FALSE(Shown(Glass(3)));
  EXPECT_FALSE(Shown(Glass(4)));
  EXPECT_EQ(hub->Model().PricesMap.at(Ingredient::SeafoodOrangeJuice), 10);
  EXPECT_EQ(bottle->Model(), nullptr) << "no bottle before the start bar ends";
  Frame();
  EXPECT_EQ(CountLogged("has no module"), 0);
}

TEST_F(BottleRefillTest, AtTheStartBarsEndTheBottleVisitsEveryGlassInOrderThenGoesHome) {
  Start();
  ASSERT_NE(bottle->Model(), nullptr);
  EXPECT_EQ(bottle->Path(), (std::vector<int>{0, 1}));
  // Both glasses have 6 seconds left and share them: 6 / 2 = 3 seconds for each visit.
  EXPECT_NEAR(bottle->Duration(), 3, 0.01f) << "a half share of the longest refill left";
  // The first visit: a third moving upright over glass 1, a third pouring, a third tipping back.
  Seconds(1.5);
  ExpectBottleAt(PourPlace(1), "pouring into glass 1");
  EXPECT_TRUE(Shown(std::string(kBottle) + "/Pouring"));
  EXPECT_NEAR(bottle->GetTransform()->EulerAngles().z, 0, 0.5f);
  // 3.1 seconds in, the first visit is over and its glass has left the path.
  Seconds(1.6);
  EXPECT_EQ(bottle->Path(), (std::vector<int>{1}));
  // At 4.5 seconds the bottle is 1.5 into its second visit, again in the middle of pouring.
  Seconds(1.4);
  ExpectBottleAt(PourPlace(2), "pouring into glass 2");
  EXPECT_TRUE(Shown(std::string(kBottle) + "/Pouring"));
  // 6.3 seconds in, both visits of 3 seconds are done and the bottle has come to rest.
  Seconds(1.8);
  EXPECT_TRUE(bottle->Path().empty());
  ExpectBottleAt(std::string(kModule) + "/BottlePlace", "home");
  EXPECT_FALSE(Shown(std::string(kBottle) + "/Pouring"));
  const float home = bottle->GetTransform()->EulerAngles().z;
  // The same angle may be reported in two ways, as 265 or as 265 - 360 = -95, so both are
  // accepted.
  EXPECT_TRUE(std::abs(home - 265) < 0.5f || std::abs(home + 95) < 0.5f) << home;
  // At home it lies clear of the fish station's rice and asparagus beside it.
  auto drawn = [](const std::string& path) {
    return engine::GameObject::Find(path)->GetComponent<engine::SpriteRenderer>()->Bounds();
  };
  const engine::Rect body = drawn(std::string(kBottle) + "/Body");
  for (const char* stock : {"Level/Table/Fish/RiceModule/RicePot/Rice", "Level/Table/Fish/AsparagusModule/Asparagus"}) {
    const engine::Rect other = drawn(stock);
    EXPECT_FALSE(body.Overlaps(other)) << stock << ": the bottle at " << body.x << ", " << body.y << " size "
                                       << body.width << " x " << body.height << "; it at " << other.x << ", "
                                       << other.y << " size " << other.width << " x " << other.height;
  }
}

TEST_F(BottleRefillTest, ATapOnARefillingGlassDoesNothingAndAFullGlassServesAndRestarts) {
  Start();
  // A single order for one juice: the first full glass tapped uses it up, which is why the last
  // tap of this test finds no taker.
  orders->CreateOrder(0);
  Tap(Glass(1));
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);
  EXPECT_EQ(engine::Tweens::Count(engine::GameObject::Find(Glass(1))->GetTransform()), 0) << "no select effect";
  Seconds(6.1);
  // Both refills began together, so both glasses have rung by now.
  EXPECT_EQ(Bells(), 2);
  EXPECT_TRUE(Glasses()[1]->IsReady);
  Tap(Glass(2));
  EXPECT_EQ(events->Starting("COLLECT_INGREDIENT"),
            (std::vector<std::string>{"COLLECT_INGREDIENT SeafoodOrangeJuice 1"}));
  EXPECT_NEAR(Glasses()[1]->Duration, 6, kStep) << "restarted at the tap, then the frame's step ran";
  EXPECT_FALSE(Glasses()[1]->IsReady);
  // The bottle replans: only the glass just restarted, for the whole refill.
  EXPECT_EQ(bottle->Path(), (std::vector<int>{1}));
  EXPECT_NEAR(bottle->Duration(), 6, 0.01f);
  // Nobody else wants juice: a full glass stays full.
  Tap(Glass(1));
  EXPECT_TRUE(Glasses()[0]->IsReady);
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
}

TEST_F(BottleRefillTest, TheHelpingHandServesTheFirstShownGlassOfItsOwnStationOnly) {
  Start();
  for (int seat : {0, 1}) orders->CreateOrder(seat);
  Seconds(6.1);
  // The juice glasses belong to Kitchen2, so a call for Kitchen1 gives no dish although both
  // glasses are full.
  hub->FireAutoCompleteDish(KitchenType::Kitchen1, -1);
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);
  hub->FireAutoCompleteDish(KitchenType::Kitchen2, 1);
  EXPECT_EQ(events->Starting("COLLECT_INGREDIENT"),
            (std::vector<std::string>{"COLLECT_INGREDIENT SeafoodOrangeJuice 0"}));
  // Glass 2 filled along with glass 1 and has not been served, yet it is not used instead: the
  // helping hand looks at the first shown glass and gives up when that one is refilling.
  hub->FireAutoCompleteDish(KitchenType::Kitchen2, -1);
  EXPECT_EQ(events->Count("GIVE_DISH"), 1) << "the first glass is refilling again";
}

}  // namespace
}  // namespace game::test
