// The level's scene effects on the shipped kitchens: the instant cook's
// cook-end effect, the apple's effect and the ice-cream hearts, the plates'
// tap areas, the mirrored and upgrade-placed objects, the pans' oil, the
// bobbing fruit and the cutting knife.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/EffectManager/Effects/AppleTransformEffect.h"
#include "Main/Managers/EffectManager/Effects/CookEndEffect.h"
#include "Main/Managers/ShopManager/ShopUpgradeItem.h"
#include "Main/UI/AppleAndIceCreamEffectsModuleView.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/Modules/Effects/AdditionalEffectsModule.h"
#include "Restaurant/Level/Modules/Effects/AppleAndIceCreamEffectsModule.h"
#include "Restaurant/Level/Modules/Effects/InProgressModule.h"
#include "Restaurant/Level/Modules/Effects/ItemSwimAnimation.h"
#include "Restaurant/Level/Modules/Effects/KnifeAnimationEffectView.h"
#include "Restaurant/Level/Modules/Effects/OilAnimationModule.h"
#include "Restaurant/Level/Modules/Effects/SpotColliderEnablerModule.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Support/LevelEffectsHarness.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Runtime/Time.h"
#include "engine/Tween/Tweens.h"

namespace game::test {
namespace {

// Runs the shipped kitchens on the level harness and checks the effect modules by what the player
// would see: journalled effects, active objects, tap areas and positions. StartKitchen starts a
// level, adds each effect module whose view the scene carries, selects the booster and ends the
// start bar; the tests then tap and let time pass. Changes to the shop or to a view must be made
// before the modules exist, through UpgradeFrier or the prepare callback. The knife and the orange
// move without these modules, so their tests start the plain level.
constexpr const char* kRaw = "Level/Table/RawSteakModule";
constexpr float kStep = 0.05f;

// Pans are numbered from 1 in the scene while Slot counts from 0, so Pan(1) shows Slot(0).
std::string Pan(int number) {
  return "Level/Table/CookerModule/Grill_" + std::to_string(number) + "/GrillSteak/GrillSteak";
}
std::string Plate(int number) { return "Level/Table/SpotModule/SteakReady_" + std::to_string(number); }
// One oil object serves two pans: Oil(1) lies under pans 1 and 2, Oil(2) under pans 3 and 4.
std::string Oil(int number) { return "Level/Table/CookerModule/OilAnimations/Oil_" + std::to_string(number); }

// Also inactive objects, by their path under the scene's root.
engine::GameObject* Object(const std::string& path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  // When the direct search fails, the root is found by the first part of the path and the rest is
  // searched below it: for "Level/Table/Potatoes" that is "Table/Potatoes" under "Level". The root
  // itself must still be found by the direct search.
  if (object == nullptr) {
    const size_t slash = path.find('/');
    if (engine::GameObject* level = engine::GameObject::Find(path.substr(0, slash)))
      if (engine::Transform* found = level->GetTransform()->Find(path.substr(slash + 1)))
        object = found->GetGameObject();
  }
  EXPECT_NE(object, nullptr) << path;
  return object;
}
// An object under a hidden parent counts as hidden. A wrong path also gives false, but Object has
// failed the test by then, so EXPECT_FALSE(Shown(...)) cannot pass on a misspelt name.
bool Shown(const std::string& path) {
  engine::GameObject* object = Object(path);
  return object != nullptr && object->ActiveInHierarchy();
}

class LevelSceneEffectsTest : public LevelEffectsHarness {
 protected:

  // The component passed in only tells which object to search for the TView. Without that view no
  // module is added and the result is null, so a test that relies on the module asserts the
  // pointer first.
  template <class TModule, class TView>
  std::shared_ptr<TModule> AddOn(const engine::Component* on) {
    TView* view = on->GetGameObject()->GetComponent<TView>();
    if (view == nullptr) return nullptr;
    auto module = std::make_shared<TModule>(view);
    AddModule(module);
    return module;
  }

  // A level of the shipped configuration with the effect modules where the
  // level state puts them, then the boosters selected and the start bar over.
  void StartKitchen(const LevelInfo& level, BoosterType booster = BoosterType::None,
                    const Prepare& prepare = nullptr) {
    // The prepare callback goes in here, ahead of the modules below, so they start with the views
    // as the test has changed them.
    StartLevel(level, false, prepare);
    inProgress = AddOn<InProgressModule, InProgressModuleView>(levelView);
    oil = AddOn<OilAnimationModule, OilAnimationModuleView>(levelView);
    additional = AddOn<AdditionalEffectsModule, AdditionalEffectsModuleView>(levelView);
    apple = AddOn<AppleAndIceCreamEffectsModule, AppleAndIceCreamEffectsModuleView>(gameView);
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub)) AddModule(module);
    colliders = AddOn<SpotColliderEnablerModule, SpotColliderEnablerModuleView>(levelView);
    // None is fired in every case; a chosen booster follows as a second selection.
    hub->FireSelectBooster(BoosterType::None);
    if (booster != BoosterType::None) hub->FireSelectBooster(booster);
    hub->FireStartBarEnded();
  }
  void StartKitchen(int levelIndex, BoosterType booster = BoosterType::None, const Prepare& prepare = nullptr) {
    StartKitchen(config.GetLevel(levelIndex), booster, prepare);
  }
  // The player's fast-food frier at that upgrade level.
  void UpgradeFrier(int level) {
    // The frier's shop row is found by item and restaurant, and its id is saved with the wanted
    // level as the only upgrade in the list.
    for (const ShopUpgradeInfo& info : config.ShopUpgrades())
      if (info.ItemType == ItemUpgradeType::FastFoodFrier && info.RestaurantType == RestaurantType::FastFood)
        data->Save(DataType::Shop, std::vector<ShopUpgradeItem>{{info.Id, level}});
    // The shop is initialized again to take up the saved level. This has to happen before
    // StartKitchen, which builds the pans.
    context->Get<ShopManager>()->Initialize(&config);
  }
  // Throws for a pan that the frier's upgrade level does not provide.
  BaseCookerModel& Slot(int index) { return *hub->GetKitchen(KitchenType::Kitchen1).Cookers.at(index); }
  // Raw chicken into the next empty pan, cooked and taken onto the next plate.
  void CookOntoPlate(int pan) {
    // The raw chicken goes into the first empty pan, so the pan passed in must be that one. After
    // 6.1 s the chicken is cooked and not yet burnt, and the tap moves it to a plate.
    Tap(kRaw);
    Seconds(6.1);
    Tap(Pan(pan));
  }

  // These point to the modules of the latest StartKitchen and are null where the level has no
  // matching view.
  std::shared_ptr<InProgressModule> inProgress;
  std::shared_ptr<OilAnimationModule> oil;
  std::shared_ptr<AdditionalEffectsModule> additional;
  std::shared_ptr<AppleAndIceCreamEffectsModule> apple;
  std::shared_ptr<SpotColliderEnablerModule> colliders;
};

TEST_F(LevelSceneEffectsTest, EveryKitchenCarriesTheEffectViewsAndMainTheHearts) {
  for (RestaurantType kind : kRestaurantKinds) {
    StartLevel(Level(kind, {}), false);
    const engine::GameObject* level = levelView->GetGameObject();
    EXPECT_NE(level->GetComponent<AdditionalEffectsModuleView>(), nullptr) << engine::EnumName(kind);
    auto* plates = level->GetComponent<SpotColliderEnablerModuleView>();
    ASSERT_NE(plates, nullptr) << engine::EnumName(kind);
    // The two lists run in parallel: the collider and the renderer at the same index must sit on
    // the same object, or one plate would switch the tap area of another.
    for (const SpotColliderData& data : plates->SpotColliderData) {
      ASSERT_EQ(data.Collider2Ds.size(), data.Renderers.size()) << engine::EnumName(kind);
      for (size_t i = 0; i < data.Collider2Ds.size(); ++i) {
        ASSERT_NE(data.Collider2Ds[i], nullptr);
        EXPECT_EQ(data.Collider2Ds[i]->GetGameObject(), data.Renderers[i]->GetGameObject());
      }
    }
  }
  auto* hearts = gameView->GetGameObject()->GetComponent<AppleAndIceCreamEffectsModuleView>();
  ASSERT_NE(hearts, nullptr);
  // A seat's number is the index of its heart, so there must be as many hearts as client places.
  EXPECT_EQ(hearts->IceCreamHeartEffects.size(), levelView->ClientPlaces.size());
  EXPECT_NE(hearts->IceCreamSpriteEffect, nullptr);
}

TEST_F(LevelSceneEffectsTest, OnlyThePermanentInstantCookShowsTheCookEndEffectAtThePan) {
  struct Case {
    const char* name;
    BoosterType booster;
    // A place at exactly (0, 0, 0) counts as not set, and no effect is shown there.
    bool placeAtOrigin;
    size_t effects;
  };
  const Case cases[] = {
      {"no booster", BoosterType::None, false, 0},
      {"instant cook", BoosterType::InstantCook, false, 1},
      {"temporary instant cook", BoosterType::TemporaryInstantCook, false, 0},
      {"instant cook, place at the origin", BoosterType::InstantCook, true, 0},
  };
  for (const Case& c : cases) {
    // The journal runs on through the cases, so effects of the previous case would be counted
    // again.
    journal.actions.clear();
    StartKitchen(1, c.booster, [&](GameModel&, LevelView& view) {
      if (!c.placeAtOrigin) return;
      auto* places = view.GetGameObject()->GetComponent<AdditionalEffectsModuleView>();
      places->InstantCookPlacesKitchen1[0]->SetPosition(engine::Vector3(0, 0, 0));
    });
    ASSERT_NE(additional, nullptr);
    // The first tap fills pan 1, whose place is the one moved to the origin in the last case.
    Tap(kRaw);
    const std::vector<engine::Vector3> shown = journal.Positions<CookEndEffect>();
    ASSERT_EQ(shown.size(), c.effects) << c.name;
    if (!shown.empty()) {
      EXPECT_EQ(shown[0], PointOf(Pan(1))) << c.name;
    }
  }
}

TEST_F(LevelSceneEffectsTest, TheCookEndEffectFollowsEverySlotAndSkipsASlotWithoutAPlace) {
  UpgradeFrier(2);  // four pans
  // Cutting the list to two places leaves pans 3 and 4 without one.
  StartKitchen(1, BoosterType::InstantCook, [](GameModel&, LevelView& view) {
    view.GetGameObject()->GetComponent<AdditionalEffectsModuleView>()->InstantCookPlacesKitchen1.resize(2);
  });
  Tap(kRaw);
  Tap(kRaw);
  Tap(kRaw);  // the third pan has no place
  // Only two effects for three taps: a slot beyond the end of the list is skipped, not read.
  EXPECT_EQ(journal.Positions<CookEndEffect>(), (std::vector<engine::Vector3>{PointOf(Pan(1)), PointOf(Pan(2))}));
  // The missing place costs only the effect; the food is in the pan all the same.
  EXPECT_FALSE(Slot(2).IsEmpty());
}

TEST_F(LevelSceneEffectsTest, TheAppleShowsOverTheFirstLeastPatientOrderBelowFullPatience) {
  struct Case {
    const char* name;
    std::vector<float> patience;  // per seat, the seconds of patience lost
    int seat;                     // -1: no effect
  };
  const Case cases[] = {
      {"the least patient", {0, 6, 3}, 1},
      {"a tie goes to the first", {1, 4, 4}, 1},
      {"all at full patience", {0, 0, 0}, -1},
  };
  for (const Case& c : cases) {
    journal.actions.clear();
    StartKitchen(1);
    // Patience is set as the full waiting time less the seconds lost. With {0, 6, 3} seat 1 has
    // the least left; with {1, 4, 4} seats 1 and 2 are equal and the lower seat wins.
    const float full = hub->Model().BasicWaterWaitingTime();
    for (size_t seat = 0; seat < c.patience.size(); ++seat) {
      orders->CreateOrder(static_cast<int>(seat));
      hub->Orders().Find(static_cast<int>(seat))->Model().Duration = full - c.patience[seat];
    }
    // The audio log also holds the earlier cases, so the sound is counted from here. It is
    // expected once even when no order gets the effect.
    const int sounds = audio->Count("PlaySound AppleBooster");
    hub->FireSelectBooster(BoosterType::Apple);
    EXPECT_EQ(audio->Count("PlaySound AppleBooster"), sounds + 1) << c.name;
    const std::vector<engine::Vector3> shown = journal.Positions<AppleTransformEffect>();
    if (c.seat < 0) {
      EXPECT_TRUE(shown.empty()) << c.name;
      continue;
    }
    // The effect belongs at the timer of the order's bubble, a position that only the concrete
    // OrderView offers.
    auto* bubble = dynamic_cast<OrderView*>(hub->Orders().Find(c.seat)->View());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(shown, std::vector<engine::Vector3>{bubble->TimerPosition()}) << c.name;
  }
}

TEST_F(LevelSceneEffectsTest, AFullyServedOrderSwitchesOnlyItsSeatsHeartOff) {
  StartKitchen(1);
  auto* view = gameView->GetGameObject()->GetComponent<AppleAndIceCreamEffectsModuleView>();
  // The hearts are switched on by hand, since this test is only about what switches them off.
  for (engine::GameObject* heart : view->IceCreamHeartEffects) heart->SetActive(true);
  // Fail and Success for the seat leave its heart on; FinishAllDishes alone switches it off.
  hub->FireOrderComplete(1, OrderCompleteReason::Fail);
  hub->FireOrderComplete(1, OrderCompleteReason::Success);
  EXPECT_TRUE(view->IceCreamHeartEffects[1]->ActiveSelf());
  hub->FireOrderComplete(1, OrderCompleteReason::FinishAllDishes);
  // A seat beyond the list of hearts must be ignored and not used as an index.
  hub->FireOrderComplete(9, OrderCompleteReason::FinishAllDishes);  // no such seat
  EXPECT_FALSE(view->IceCreamHeartEffects[1]->ActiveSelf());
  EXPECT_TRUE(view->IceCreamHeartEffects[0]->ActiveSelf());
  EXPECT_TRUE(view->IceCreamHeartEffects[2]->ActiveSelf());
  // After the level nothing listens.
  EndLevel();
  hub.reset();
  // The hearts hang on the GameView, which outlives the level, so the test puts them back itself.
  for (engine::GameObject* heart : view->IceCreamHeartEffects) heart->SetActive(false);
}

TEST_F(LevelSceneEffectsTest, APlateCanBeTappedOnlyWhileItHoldsSomething) {
  StartKitchen(1);
  ASSERT_NE(colliders, nullptr);
  // Both plates start empty, so neither can be tapped before any food is cooked.
  EXPECT_FALSE(input->IsOverRenderer(PointOf(Plate(1))));
  EXPECT_FALSE(input->IsOverRenderer(PointOf(Plate(2))));
  CookOntoPlate(1);
  ASSERT_EQ(hub->GetKitchen(KitchenType::Kitchen1).Spots[0]->LastIngredient(), Ingredient::FastFoodChicken);
  EXPECT_TRUE(input->IsOverRenderer(PointOf(Plate(1))));
  EXPECT_FALSE(input->IsOverRenderer(PointOf(Plate(2))));
  // Thrown away: untappable again until something is put on it.
  DoubleTap(Plate(1));
  ASSERT_TRUE(hub->GetKitchen(KitchenType::Kitchen1).Spots[0]->Dish().Empty());
  EXPECT_FALSE(input->IsOverRenderer(PointOf(Plate(1))));
  // A tap on the empty plate must change nothing.
  Tap(Plate(1));
  EXPECT_TRUE(hub->GetKitchen(KitchenType::Kitchen1).Spots[0]->Dish().Empty());
  CookOntoPlate(1);  // the first empty pan, then the first empty plate
  EXPECT_TRUE(input->IsOverRenderer(PointOf(Plate(1))));
}

TEST_F(LevelSceneEffectsTest, AtTimeScaleTwoThePlatesKeepTheirTapAreas) {
  // The scale is set before the kitchen starts. At 2 the tap-area module does not watch the
  // plates, so even an empty plate stays tappable and has one observer instead of the usual two.
  engine::Time::SetTimeScale(2);
  StartKitchen(1);
  EXPECT_TRUE(input->IsOverRenderer(PointOf(Plate(1))));
  EXPECT_EQ(hub->GetKitchen(KitchenType::Kitchen1).Spots[0]->ObserverCount(), 1);  // its plate module only
}

TEST_F(LevelSceneEffectsTest, TheLevelLetsGoOfThePlatesWhenItEnds) {
  StartKitchen(1);
  // The shared pointer keeps the plate alive past EndLevel, so its observers can still be counted
  // afterwards.
  const std::shared_ptr<SpotModel> plate = hub->GetKitchen(KitchenType::Kitchen1).Spots.at(0);
  // One observer is the plate's own module, the other the one that switches its tap area.
  EXPECT_EQ(plate->ObserverCount(), 2);
  EndLevel();
  EXPECT_EQ(plate->ObserverCount(), 0);
}

TEST_F(LevelSceneEffectsTest, OilBubblesUnderAPairOfPansWhileEitherHoldsFood) {
  UpgradeFrier(2);  // four pans
  StartKitchen(1);
  ASSERT_NE(oil, nullptr);
  // Four pans are needed here, since the second pair has its own oil.
  ASSERT_EQ(hub->GetKitchen(KitchenType::Kitchen1).Cookers.size(), 4u);
  EXPECT_FALSE(Shown(Oil(1)));
  EXPECT_FALSE(Shown(Oil(2)));
  Tap(kRaw);
  EXPECT_TRUE(Shown(Oil(1)));
  EXPECT_FALSE(Shown(Oil(2)));
  // This chicken goes into pan 2 and the next into pan 3, which starts the oil of the second pair.
  Tap(kRaw);
  Tap(kRaw);
  EXPECT_TRUE(Shown(Oil(2)));
  // The first pan emptied, the second still holding food: the first pair bubbles on.
  Seconds(6.1);
  Tap(Pan(1));
  ASSERT_TRUE(Slot(0).IsEmpty());
  EXPECT_TRUE(Shown(Oil(1)));
  // Now both pans of the first pair are empty, so only its oil stops.
  Tap(Pan(2));
  EXPECT_FALSE(Shown(Oil(1)));
  EXPECT_TRUE(Shown(Oil(2)));  // the third pan's chicken waits for a free plate
}

TEST_F(LevelSceneEffectsTest, MirroredObjectsFollowTheirCheckObjectEveryFrameAlsoWhilePaused) {
  StartKitchen(1, BoosterType::None, [](GameModel&, LevelView& view) {
    // The pair is added before the module starts. Its parts are the object to switch, the object
    // to check and, as false, the reversed sense.
    auto* mirrors = view.GetGameObject()->GetComponent<InProgressModuleView>();
    // A reverse pair: the potatoes show while the cheese sticks do not.
    mirrors->InProgressesObjects.push_back({engine::GameObject::Find("Level/Table/Potatoes"),
                                            engine::GameObject::Find("Level/Table/CheeseSticks"), false});
  });
  ASSERT_NE(inProgress, nullptr);
  // The juice machine's drops follow its working light while it makes juice and after.
  const std::string drops = "Level/Table/DrinkMakerModule/JuiceMaker/Drops";
  const std::string working = "Level/Table/DrinkMakerModule/JuiceMaker/Working";
  bool sawWorking = false;
  // 720 frames are 12 s at 60 frames a second, compared every half second.
  for (int i = 0; i < 12 * 60; i += 30) {
    Frame(30);
    // Without this the loop would also pass if the light and the drops both stayed hidden
    // throughout.
    sawWorking = sawWorking || Shown(working);
    ASSERT_EQ(Shown(drops), Shown(working)) << i;
  }
  EXPECT_TRUE(sawWorking);
  engine::GameObject* potatoes = Object("Level/Table/Potatoes");
  engine::GameObject* sticks = Object("Level/Table/CheeseSticks");
  EXPECT_FALSE(potatoes->ActiveSelf());
  // The pause comes before the change, so the potatoes can only appear if mirroring goes on while
  // the level is paused.
  hub->SetPause(true);
  sticks->SetActive(false);
  // The mirror is brought up to date once a frame, so the change shows only after the next one.
  Frame();
  EXPECT_TRUE(potatoes->ActiveSelf());
  sticks->SetActive(true);
  Frame();
  EXPECT_FALSE(potatoes->ActiveSelf());
}

TEST_F(LevelSceneEffectsTest, UpgradedObjectsStandAtThePlaceOfTheirLevelOrStayWhereTheyAre) {
  struct Case {
    const char* name;
    ItemUpgradeType item;
    // How many places the entry lists; the upgrade level is the index into them.
    int places;
    bool moves;
  };
  const Case cases[] = {
      {"the frier at level 0", ItemUpgradeType::FastFoodFrier, 2, true},
      {"no place for the level", ItemUpgradeType::FastFoodFrier, 0, false},
      {"no such upgrade here", ItemUpgradeType::None, 2, false},
  };
  for (const Case& c : cases) {
    engine::Vector3 before;
    engine::Vector3 target;
    StartKitchen(1, BoosterType::None, [&](GameModel& model, LevelView& view) {
      // The frier's level must be 0 for the first place to be the expected one.
      ASSERT_EQ(context->Get<ShopManager>()->GetLevel(ItemUpgradeType::FastFoodFrier, model.Info), 0);
      engine::GameObject* counter = engine::GameObject::Find("Level/Table/Counter");
      // Read before the modules start, because they may move the counter.
      before = counter->GetTransform()->Position();
      SetPosition entry;
      entry.ObjectToPosition = counter;
      entry.ItemUpgradeType = c.item;
      // The places are borrowed from plates 2 and 3, which stand apart from the counter. With no
      // places the list is empty, level 0 has no entry and the counter must stay.
      for (int i = 0; i < c.places; ++i)
        entry.Transforms.push_back(engine::GameObject::Find(Plate(i + 2))->GetTransform());
      if (c.places > 0) target = entry.Transforms[0]->Position();
      view.GetGameObject()->GetComponent<InProgressModuleView>()->SetPositionsList.push_back(entry);
    });
    EXPECT_EQ(PointOf("Level/Table/Counter"), c.moves ? target : before) << c.name;
  }
}

// With s the raw seconds into the current half swing, the way down at depth 1 is -(1 - (1 - s)^2)
// and the way back is -1 + s^2. Both give -0.75 at s = 0.5. The seconds are not scaled to the
// length of the half swing.
TEST(ItemSwimAnimationCurve, HalfSwingsGoDownOutQuadraticallyAndBackInQuadraticallyOnRawSeconds) {
  struct Case {
    double time;
    // The length of a half swing in seconds, so a larger value swings more slowly: at 2 the way
    // back begins after 2 s.
    float speed;
    float y;
  };
  const Case cases[] = {
      {0, 1, 0},       {0.5, 1, -0.75f}, {1, 1, -1},   {1.5, 1, -0.75f}, {2, 1, 0},
      {3, 1, -1},      {0.5, 0.5f, -0.75f},  // raw seconds: 0.5 s into a half swing of 0.5 s
      {0.75, 0.5f, -0.9375f},               // -1 + 0.25 * 0.25
      {2.5, 2, -0.75f},  // 0.5 s into the way back
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ItemSwimAnimation::OffsetAt(c.time, 1, c.speed), c.y, 1e-5f) << c.time << " " << c.speed;
  // The second argument is the depth: at the bottom of the swing the offset is minus that value.
  EXPECT_NEAR(ItemSwimAnimation::OffsetAt(1, 0.2f, 1), -0.2f, 1e-6f);
}

TEST_F(LevelSceneEffectsTest, TheJuiceBarsOrangeBobsOnItsLocalYOnly) {
  StartLevel(Level(RestaurantType::Juices, {}), false);
  engine::Transform* orange = Object("Level/Table/Orange/FloatingOrange/Orange")->GetTransform();
  const engine::Vector3 start = orange->LocalPosition();
  Frame(20);
  const engine::Vector3 now = orange->LocalPosition();
  EXPECT_FLOAT_EQ(now.x, start.x);
  EXPECT_FLOAT_EQ(now.z, start.z);
  // The height comes straight from the game clock, with a depth of 0.12 and half swings of 1 s,
  // and is not added to the starting height.
  EXPECT_NEAR(now.y, ItemSwimAnimation::OffsetAt(engine::Time::GameTimeAsDouble(), 0.12f, 1), 1e-5f);
  // Rules out an orange that merely rests at 0.
  EXPECT_LT(now.y, 0);
}

TEST_F(LevelSceneEffectsTest, TheSeafoodKnifeStrokesBackAndForthPausesWithTheLevelAndStopsWhenDisabled) {
  StartLevel(Level(RestaurantType::Seafood, {}), false);
  const std::string root = "Level/Table/Shrimps/TomatoesPotModule/Knife";
  engine::Transform* blade = Object(root + "/Blade")->GetTransform();
  const engine::Vector3 start = Object(root + "/Start")->GetTransform()->LocalPosition();
  const engine::Vector3 end = Object(root + "/End")->GetTransform()->LocalPosition();
  // 0.15 s a stroke, nine frames: over a second the blade reaches both ends
  // again and again, turning between -10 and 20 degrees the short way.
  float nearestStart = 1;
  float nearestEnd = 1;
  int turns = 0;
  float last = blade->LocalPosition().y;
  float lastStep = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    const engine::Vector3 at = blade->LocalPosition();
    nearestStart = std::min(nearestStart, (at - start).Magnitude());
    nearestEnd = std::min(nearestEnd, (at - end).Magnitude());
    float angle = blade->LocalEulerAngles().z;
    // Euler angles are read from 0 to 360, so -10 degrees arrives as 350 and is brought back to
    // -10 before the range check.
    if (angle > 180) angle -= 360;
    EXPECT_GE(angle, -10.5f);
    EXPECT_LE(angle, 20.5f);
    const float step = at.y - last;
    // A turn is a change of sign between two steps in y. Frames without movement are not kept as
    // the last step, so a short stand at an end does not hide the turn.
    if (step * lastStep < 0) ++turns;
    if (step != 0) lastStep = step;
    last = at.y;
  }
  // The frames need not fall exactly on the ends of a stroke, so coming close is enough.
  EXPECT_LT(nearestStart, 0.035f);
  EXPECT_LT(nearestEnd, 0.035f);
  // 60 frames at nine a stroke make six full strokes and part of a seventh; five turns leave room
  // for where the first stroke began.
  EXPECT_GE(turns, 5);
  hub->SetPause(true);
  const engine::Vector3 held = blade->LocalPosition();
  Frame(30);
  EXPECT_EQ(blade->LocalPosition(), held);
  hub->SetPause(false);
  Frame(2);
  EXPECT_NE(blade->LocalPosition(), held);
  Object(root)->SetActive(false);
  // Disabling the knife has to remove the blade's tweens, not just hide it, or the blade would
  // move on unseen.
  EXPECT_EQ(engine::Tweens::Count(blade), 0);
  const engine::Vector3 stopped = blade->LocalPosition();
  Frame(5);
  EXPECT_EQ(blade->LocalPosition(), stopped);
  Object(root)->SetActive(true);
  // Enabling the knife again must start new tweens, as the old ones are gone.
  EXPECT_GT(engine::Tweens::Count(blade), 0);
}

// Pictures of the effects in play: the fast-food pans' oil under two pans
// with chicken, the Seafood knife mid-stroke, the Juices orange mid-bob.
class LevelSceneEffectsShot : public LevelSceneEffectsTest {
 protected:
  void SetUp() override {
    LevelSceneEffectsTest::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  // The level is torn down first, while the renderer attached to its loop still exists.
  void TearDown() override {
    LevelSceneEffectsTest::TearDown();
    renderer.reset();
  }
  void Save(const std::string& name) {
    // The pictures are written one directory above the test data, under the given name.
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../" + name));
  }
  std::unique_ptr<engine::RenderSystem> renderer;
};

// The pictures are for looking at and are not compared with anything; the test fails only if the
// oil is missing or a picture cannot be saved.
TEST_F(LevelSceneEffectsShot, OilUnderTheFastFoodPansTheSeafoodKnifeAndTheJuicesOrange) {
  StartKitchen(1);
  Tap(kRaw);
  Tap(kRaw);
  // One second is well short of the cooking time, so both pans still hold chicken and the oil is
  // in view.
  Seconds(1);
  ASSERT_TRUE(Shown(Oil(1)));
  Save("level_effects_FastFood.png");
  EndLevel();
  StartKitchen(Level(RestaurantType::Seafood, {}));
  Frame(5);
  Save("level_effects_Seafood.png");
  EndLevel();
  StartKitchen(Level(RestaurantType::Juices, {}));
  Frame(30);
  Save("level_effects_Juices.png");
}

}  // namespace
}  // namespace game::test
