// The fast-food kitchen's salad and tomato sauce garnishes played by taps on
// the shipped scene: chicken on the plates first, then the garnish, then the
// serve; and the sorted garnish over the same tap area and plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/Garnish3Model.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/Modules/Tools/Garnish/Garnish3View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic2View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic3View.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Render/SpriteRenderer.h"

namespace game::test {
namespace {

constexpr const char* kRaw = "Level/Table/RawSteakModule";
constexpr const char* kSalad = "Level/Table/Salad";
constexpr const char* kTomatoes = "Level/Table/Tomatoes";
std::string Pan(int number) {
  return "Level/Table/CookerModule/Grill_" + std::to_string(number) + "/GrillSteak/GrillSteak";
}
std::string Plate(int number) {
  return "Level/Table/SpotModule/SteakReady_" + std::to_string(number);
}

// The salad tap area turned into a sorted garnish over chicken and tomato sauce.
void SortedSalad(GameModel&, LevelView& view) {
  for (auto* old : view.GetGameObject()->GetComponentsInChildren<GarnishLogic1View>()) {
    if (old->Ingredient != Ingredient::FastFoodSalad) continue;
    auto* sorted = old->GetGameObject()->AddComponent<GarnishLogic2View>();
    sorted->ToolType = old->ToolType;
    sorted->SrClickableArea = old->SrClickableArea;
    sorted->GoFoods = old->GoFoods;
    sorted->Ingredient = old->Ingredient;
    sorted->LinkedIngredients = {Ingredient::FastFoodChicken, Ingredient::FastFoodTomatoSauce};
    engine::Object::DestroyImmediate(old);
  }
}

// The tomato sauce tap area turned into a garnish cut into two pieces
// ("SaucePiece_1", "SaucePiece_2") in six seconds before it goes on chicken.
void CutSauce(GameModel&, LevelView& view) {
  for (auto* old : view.GetGameObject()->GetComponentsInChildren<GarnishLogic1View>()) {
    if (old->Ingredient != Ingredient::FastFoodTomatoSauce) continue;
    engine::GameObject* area = old->GetGameObject();
    auto* raw = area->AddComponent<Garnish3View>();
    for (int i = 1; i <= 2; ++i) {
      engine::GameObject* piece = engine::GameObject::Create("SaucePiece_" + std::to_string(i));
      piece->GetTransform()->SetPosition({-3.4f + static_cast<float>(i), -3.3f, 0});
      auto* renderer = piece->AddComponent<engine::SpriteRenderer>();
      renderer->SetSprite(old->SrClickableArea->GetSprite());
      renderer->SetSortingOrder(25);
      piece->SetActive(false);
      raw->SprtCookedIngredient.push_back(renderer);
    }
    auto* cut = area->AddComponent<GarnishLogic3View>();
    cut->ToolType = ItemUpgradeType::FastFoodJuiceMaker;  // two pieces, six seconds
    cut->ToolType2 = old->ToolType;
    cut->SrClickableArea = old->SrClickableArea;
    cut->GoFoods = old->GoFoods;
    cut->Ingredient = old->Ingredient;
    cut->LinkedIngredients = {Ingredient::FastFoodChicken};
    cut->RawItem = raw;
    engine::Object::DestroyImmediate(old);
  }
}

class GarnishToolsTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    context->Install(std::make_shared<SessionManager>(), std::make_shared<UILinkManager>());
    context->Get<Injector>()->Inject(context->Get<UILinkManager>());
  }

  // A fast-food level of chicken dishes with two pans and two plates; both
  // plates hold a cooked chicken when it returns.
  void StartWithChickenOnTwoPlates(const Prepare& prepare = nullptr) {
    const DishInfo salad = Dish("FF_ChickenSalad", {Ingredient::FastFoodChicken, Ingredient::FastFoodSalad});
    StartLevel(Level(RestaurantType::FastFood, {Record({salad}), Record({salad}), Record({salad})}), false,
               prepare);
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub))
      AddModule(module);
    events = std::make_unique<HubRecorder>(hub);
    hub->FireStartBarEnded();
    Tap(kRaw);
    Tap(kRaw);
    Seconds(6.1);
    Tap(Pan(1));
    Tap(Pan(2));
    ASSERT_EQ(Plates().size(), 2u);
    events->Clear();
  }
  std::vector<std::shared_ptr<SpotModel>>& Plates() { return hub->GetKitchen(KitchenType::Kitchen1).Spots; }
  bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }

  std::unique_ptr<HubRecorder> events;
};

TEST_F(GarnishToolsTest, SaladGoesOnTheFirstChickenPlateThenTheNextThenOnlyPulses) {
  StartWithChickenOnTwoPlates();
  EXPECT_FALSE(Shown(Plate(1) + "/Dishes/Salad"));
  EXPECT_EQ(hub->Model().PricesMap.at(Ingredient::FastFoodSalad), 10);
  Tap(kSalad);
  EXPECT_EQ(Plates()[0]->LastIngredient(), Ingredient::FastFoodSalad);
  EXPECT_TRUE(Shown(Plate(1) + "/Dishes/Salad"));
  Tap(kSalad);
  EXPECT_EQ(Plates()[1]->LastIngredient(), Ingredient::FastFoodSalad);
  EXPECT_EQ(
      events->Starting("COLLECT_INGREDIENT"),
      (std::vector<std::string>{"COLLECT_INGREDIENT FastFoodSalad 0", "COLLECT_INGREDIENT FastFoodSalad 1"}));
  // No chicken on top any more: the tap area only pulses.
  Tap(kSalad);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT"), 2);
  engine::Transform* area = engine::GameObject::Find(kSalad)->GetTransform();
  EXPECT_TRUE(engine::Tweens::IsTweening(area));
  Seconds(0.5);
  EXPECT_NEAR(area->LocalScale().x, 0.62f, 0.001f) << "the pulse ends at the tap area's own size";
  // Tomato sauce wants chicken on top, not salad.
  Tap(kTomatoes);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT"), 2);

  // The garnished plate serves the chicken salad and hides its salad.
  orders->CreateOrder(0);
  Tap(Plate(1));
  EXPECT_EQ(events->Count("ORDER_COMPLETE 0 FinishAllDishes"), 1);
  EXPECT_FALSE(Shown(Plate(1) + "/Dishes/Salad"));
  EXPECT_TRUE(Shown(Plate(2) + "/Dishes/Salad"));
}

TEST_F(GarnishToolsTest, ASortedGarnishSkipsAPlateThatHasItAndSortsThePlate) {
  StartWithChickenOnTwoPlates(SortedSalad);
  Tap(kTomatoes);  // plate 0: chicken, tomato sauce
  Tap(kSalad);     // the plate is sorted: the higher of the two is on top
  EXPECT_EQ(Plates()[0]->LastIngredient(),
            std::max(Ingredient::FastFoodSalad, Ingredient::FastFoodTomatoSauce));
  EXPECT_TRUE(Plates()[0]->Contains(Ingredient::FastFoodSalad));
  EXPECT_TRUE(Shown(Plate(1) + "/Dishes/Salad"));
  Tap(kSalad);  // plate 0 has it: plate 1
  EXPECT_TRUE(Plates()[1]->Contains(Ingredient::FastFoodSalad));
  Tap(kSalad);  // both have it
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT FastFoodSalad"), 2);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT FastFoodSalad 1"), 1);
}

TEST_F(GarnishToolsTest, ALockedGarnishHidesItsTapArea) {
  StartLevel(Level(RestaurantType::FastFood, {Record({})}), false);
  for (auto* view : levelView->GetGameObject()->GetComponentsInChildren<GarnishLogic1View>())
    view->ToolType = ItemUpgradeType::None;  // no shop row: locked
  for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub))
    AddModule(module);
  EXPECT_FALSE(Shown(kSalad));
  EXPECT_FALSE(Shown(kTomatoes));
}

TEST_F(GarnishToolsTest, ACutGarnishRefusesRawTapsWhileCuttingThenLaysOutItsPieces) {
  StartWithChickenOnTwoPlates(CutSauce);
  Garnish3Model& cut = *hub->GetKitchen(KitchenType::Kitchen1).Garnish3;
  EXPECT_LT(cut.Duration, 0) << "idle";
  EXPECT_EQ(hub->Model().PricesMap.at(Ingredient::FastFoodTomatoSauce), 10);
  Tap(kTomatoes);
  EXPECT_NEAR(cut.Duration, 6, 0.021f);
  Seconds(1);
  const float cutting = cut.Duration;
  Tap(kTomatoes);  // still cutting: refused
  EXPECT_LE(cut.Duration, cutting);
  EXPECT_FALSE(Shown("SaucePiece_1"));
  Seconds(5.1);
  EXPECT_TRUE(Shown("SaucePiece_1"));
  EXPECT_TRUE(Shown("SaucePiece_2"));
  EXPECT_FALSE(cut.IsReady) << "ready only inside the completing step";

  Tap("SaucePiece_2");
  EXPECT_TRUE(Plates()[0]->Contains(Ingredient::FastFoodTomatoSauce));
  EXPECT_FALSE(Shown("SaucePiece_2"));
  EXPECT_TRUE(Shown(Plate(1) + "/Dishes/TomatoSauce"));
  // A new cut while piece 1 still lies there: it stays tappable, and the cut lays out both again.
  Tap(kTomatoes);
  Tap("SaucePiece_1");
  EXPECT_TRUE(Plates()[1]->Contains(Ingredient::FastFoodTomatoSauce));
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT FastFoodTomatoSauce"), 2);
  Seconds(6.1);
  EXPECT_TRUE(Shown("SaucePiece_1"));
  EXPECT_TRUE(Shown("SaucePiece_2"));
  // No plate takes it: the piece stays.
  Tap("SaucePiece_1");
  EXPECT_TRUE(Shown("SaucePiece_1"));
}

TEST_F(GarnishToolsTest, ALockedCutGarnishStaysUnboundAndTakesNoTaps) {
  StartWithChickenOnTwoPlates([](GameModel& model, LevelView& view) {
    CutSauce(model, view);
    for (auto* cut : view.GetGameObject()->GetComponentsInChildren<GarnishLogic3View>())
      cut->ToolType = ItemUpgradeType::None;
  });
  EXPECT_EQ(hub->GetKitchen(KitchenType::Kitchen1).Garnish3, nullptr);
  Tap(kTomatoes);
  Seconds(6.2);
  EXPECT_FALSE(Shown("SaucePiece_1"));
}

}  // namespace
}  // namespace game::test
