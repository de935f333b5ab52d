// The drawing rules of the kitchen's slot and drink views on small scene
// fixtures: machine and glass stages, the glass timer, and the blender jug
// of a slot whose frying time outlasts its stages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Restaurant/Domain/CookerModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Level/Modules/Tools/Cooker/MixerCookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/Template.h"
#include "engine/Tween/Tweens.h"

namespace game::test {
namespace {

// Builds three small objects from a JSON template, gives the view on each a model, and reads back
// which sprite and child objects the view shows. A test changes a model field and then calls
// SetChanged, because that call is what makes the view draw again; setting the model draws as
// well. All three objects use the same three fill sprites as stages, so the sprite's path tells
// which stage was chosen. The harness must be set up before the fixture is created and torn down
// after it is destroyed.
constexpr const char* kFixture = R"({
 "template": 1,
 "root": {"name": "KitchenViews", "transform": {}, "children": [
  {"name": "Machine", "transform": {}, "components": [
    {"type": "SpriteRenderer", "sprite": "Sprites/Tools/FastFoodJuiceFill0"},
    {"type": "DrinkMakerView", "GoActiveItems": ["@Machine/Working"], "GoInactiveItems": ["@Machine/Idle"],
     "SrFillStage": "@Machine#SpriteRenderer",
     "_sprtFillStages": ["Sprites/Tools/FastFoodJuiceFill0", "Sprites/Tools/FastFoodJuiceFill1", "Sprites/Tools/FastFoodJuiceGlass"]}],
   "children": [{"name": "Working", "transform": {}}, {"name": "Idle", "transform": {}}]},
  {"name": "Glass", "transform": {}, "components": [
    {"type": "SpriteRenderer", "sprite": "Sprites/Tools/FastFoodJuiceFill0"},
    {"type": "GlassView", "SrFillStage": "@Glass#SpriteRenderer", "GoTimer": "@Glass/Timer", "ImgFillTimer": null,
     "_sprtFillStages": ["Sprites/Tools/FastFoodJuiceFill0", "Sprites/Tools/FastFoodJuiceFill1", "Sprites/Tools/FastFoodJuiceGlass"]}],
   "children": [{"name": "Timer", "transform": {}}]},
  {"name": "Jug", "transform": {}, "components": [
    {"type": "SpriteRenderer", "sprite": "Sprites/Tools/FastFoodJuiceFill0"},
    {"type": "MixerCookerFoodView", "_drinkMakerContents": [{"SrFillStage": "@Jug#SpriteRenderer",
       "SprtFillStages": ["Sprites/Tools/FastFoodJuiceFill0", "Sprites/Tools/FastFoodJuiceFill1", "Sprites/Tools/FastFoodJuiceGlass"]}],
     "_burntSprites": ["Sprites/Food/FastFoodChickenBurnt"], "_shadowSprites": [], "_shadowRenderer": null, "_goBurnt": null}]}
 ]}
})";

class ToolViewsTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    std::string error;
    fixture = engine::Template::Parse("Tests/KitchenViews", "Tests/KitchenViews.json", kFixture, &error);
    // A fatal failure in SetUp skips the test body but still runs TearDown, which is why root
    // starts as null and is checked there.
    ASSERT_TRUE(fixture) << error;
    root = fixture->Instantiate();
    ASSERT_NE(root, nullptr);
  }
  void TearDown() override {
    // Destroyed at once and before the base class tears down, so the views go while the harness
    // still stands.
    if (root != nullptr) engine::GameObject::DestroyImmediate(root);
    LevelHarness::TearDown();
  }
  // The path is relative to the fixture's root and must exist, since the found transform is used
  // unchecked. The component may come back null if the object has none of that type.
  template <class T>
  T* At(const std::string& path) {
    return root->GetTransform()->Find(path)->GetGameObject()->template GetComponent<T>();
  }
  engine::GameObject* Object(const std::string& path) { return root->GetTransform()->Find(path)->GetGameObject(); }
  // Gives the full resource path, so expected values are written exactly as in the template's
  // stage lists.
  std::string SpriteOf(const std::string& path) { return At<engine::SpriteRenderer>(path)->GetSprite()->ResourcePath(); }

  std::shared_ptr<engine::Template> fixture;
  engine::GameObject* root = nullptr;
};

TEST_F(ToolViewsTest, AMachineClimbsItsStagesWhileRunningAndShowsStageZeroOnceFinished) {
  auto model = std::make_shared<DrinkMakerModel>(6.0f, Ingredient::FastFoodJuice);
  At<DrinkMakerView>("Machine")->SetModel(model);
  // Running at the start already leaves stage 0 (the ceiling of the share).
  model->Duration = 5.9f;
  model->SetChanged();
  // With 5.9 of 6 seconds left the share done is 0.1 / 6, about 0.017; rounding up gives stage 1
  // where rounding down would give 0.
  EXPECT_EQ(SpriteOf("Machine"), "Sprites/Tools/FastFoodJuiceFill1");
  EXPECT_TRUE(Object("Machine/Working")->ActiveSelf());
  EXPECT_FALSE(Object("Machine/Idle")->ActiveSelf());
  // Just below zero, as when a step overshoots the end: the machine goes back to its empty stage
  // and swaps Working for Idle.
  model->Duration = -0.1f;
  model->SetChanged();
  EXPECT_EQ(SpriteOf("Machine"), "Sprites/Tools/FastFoodJuiceFill0");
  EXPECT_FALSE(Object("Machine/Working")->ActiveSelf());
  EXPECT_TRUE(Object("Machine/Idle")->ActiveSelf());
}

TEST_F(ToolViewsTest, AGlassOfAFinishedModelIsFullAndHidesItsTimer) {
  auto model = std::make_shared<DrinkMakerModel>(6.0f, Ingredient::FastFoodJuice);
  At<GlassView>("Glass")->SetModel(model);
  EXPECT_TRUE(Object("Glass/Timer")->ActiveSelf());
  EXPECT_EQ(SpriteOf("Glass"), "Sprites/Tools/FastFoodJuiceFill0");
  // Exactly zero already counts as finished for a glass. The machine above falls back to stage 0
  // when done, while the glass keeps its last stage.
  model->Duration = 0;
  model->SetChanged();
  EXPECT_EQ(SpriteOf("Glass"), "Sprites/Tools/FastFoodJuiceGlass");
  EXPECT_FALSE(Object("Glass/Timer")->ActiveSelf());
  // Neither time left nor make time: the empty glass, not the full one.
  auto none = std::make_shared<DrinkMakerModel>(0.0f, Ingredient::FastFoodJuice);
  // A share of the make time would be 0 / 0 here, so the view needs its own answer for this case.
  // The glass showed the full stage until now, which means SetModel itself must redraw it.
  At<GlassView>("Glass")->SetModel(none);
  EXPECT_EQ(SpriteOf("Glass"), "Sprites/Tools/FastFoodJuiceFill0");
}

TEST_F(ToolViewsTest, AJugWhoseFryingTimeOutlastsItsStagesStaysOnThemAndABurntJugDoesNotPump) {
  GameModel level(config.GetLevel(0), config, DDAValuesModel{});
  // F = 10 above B - W = 8 - 3: the raw share starts below the first stage.
  auto slot = std::make_shared<CookerModel>(10.0f, 8.0f, 3.0f, level);
  auto* jug = At<MixerCookerFoodView>("Jug");
  jug->SetLevel(0);
  jug->SetModel(slot);
  // The food is added after SetModel, so the jug is already attached to the slot when its content
  // changes.
  slot->AddFood(Ingredient::FastFoodChicken);
  EXPECT_EQ(SpriteOf("Jug"), "Sprites/Tools/FastFoodJuiceGlass");  // the first look is the full stage
  // Nothing in the slot has changed; the call only makes the jug choose its stage from the time.
  // The share below the first stage must be held at stage 0 and not index before the list.
  slot->SetChanged();
  EXPECT_EQ(SpriteOf("Jug"), "Sprites/Tools/FastFoodJuiceFill0");
  // Far enough into the frying for the middle stage, although Duration is still above B = 8.
  slot->Duration = 8.5f;
  slot->SetChanged();
  EXPECT_EQ(SpriteOf("Jug"), "Sprites/Tools/FastFoodJuiceFill1");
  // Below zero the food is burnt, and the picture comes from the burnt sprites instead of the fill
  // stages.
  slot->Duration = -0.02f;
  slot->SetChanged();
  EXPECT_EQ(jug->Type(), CookerFoodType::Burnt);
  EXPECT_EQ(SpriteOf("Jug"), "Sprites/Food/FastFoodChickenBurnt");
  // Pumping would show as a running tween on the jug's own transform.
  EXPECT_FALSE(engine::Tweens::IsTweening(jug->GetTransform()));
}

}  // namespace
}  // namespace game::test
