// The drawing rules of the timed garnish views on a small scene fixture: the
// portion-counting garnish's pictures and the cutting view's timer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Restaurant/Domain/Garnish3Model.h"
#include "Restaurant/Domain/Garnish4Model.h"
#include "Restaurant/Level/Modules/Tools/Garnish/Garnish3View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/Garnish4View.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/Template.h"
#include "engine/UI/Image.h"

namespace game::test {
namespace {

// Builds a small object tree from a JSON template, hands a garnish view a model, and checks which
// objects the view turns on or off. SetUp makes a new tree for each test and TearDown destroys it
// before the harness shuts down. The tests write model fields directly and then call SetChanged,
// so no taps or clock are involved. Paths after "@" in the JSON start below the root object, just
// like the paths given to Object.
constexpr const char* kFixture = R"({
 "template": 1,
 "root": {"name": "GarnishViews", "transform": {}, "children": [
  {"name": "Portions", "transform": {}, "children": [
   {"name": "View", "transform": {}, "components": [
     {"type": "Garnish4View", "GoIdle": "@Portions/Idle", "GoTimer": "@Portions/View/Timer", "GoInProgress": [],
      "ImgFillTimer": null, "SprtCookedIngredient": "@Portions/Cooked#SpriteRenderer", "GoEmptyIngredient": "@Portions/Empty"}],
    "children": [{"name": "Timer", "transform": {}}]},
   {"name": "Idle", "transform": {}},
   {"name": "Empty", "transform": {}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Food/FastFoodTomatoSauce"}]},
   {"name": "Cooked", "transform": {}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Food/FastFoodSalad"}]}]},
  {"name": "Cutting", "transform": {}, "components": [
    {"type": "Garnish3View", "GoTimer": "@Cutting/Timer", "GoInProgress": ["@Cutting/Knife"], "ImgFillTimer": null,
     "SprtCookedIngredient": ["@Cutting/Piece#SpriteRenderer"]}],
   "children": [{"name": "Timer", "transform": {}}, {"name": "Knife", "transform": {}},
    {"name": "Piece", "transform": {}, "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Food/FastFoodSalad"}]}]}
 ]}
})";

class GarnishViewsTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    std::string error;
    fixture = engine::Template::Parse("Tests/GarnishViews", "Tests/GarnishViews.json", kFixture, &error);
    ASSERT_TRUE(fixture) << error;
    root = fixture->Instantiate();
    ASSERT_NE(root, nullptr);
  }
  // The null check matters because a failed ASSERT leaves SetUp early with root unset, and
  // TearDown still runs. The tree goes first, while the harness it was built under is still up.
  void TearDown() override {
    if (root != nullptr) engine::GameObject::DestroyImmediate(root);
    LevelHarness::TearDown();
  }
  // The path must name an object of the fixture, because the result of Find is used without a
  // check.
  engine::GameObject* Object(const std::string& path) {
    return root->GetTransform()->Find(path)->GetGameObject();
  }
  // Reads the object's own flag and ignores its parents, so "Portions/View/Timer" is judged apart
  // from "Portions/View".
  bool Shown(const std::string& path) { return Object(path)->ActiveSelf(); }

  std::shared_ptr<engine::Template> fixture;
  engine::GameObject* root = nullptr;
};

TEST_F(GarnishViewsTest, PortionsShowHalfForOneFullForMoreAndTheEmptyPictureForNone) {
  EXPECT_FALSE(Shown("Portions/Cooked")) << "hidden when the view is made";
  auto* view = Object("Portions/View")->GetComponent<Garnish4View>();
  auto model = std::make_shared<Garnish4Model>(4.0f);
  // Both pictures are borrowed from the fixture's renderers. They must differ, or the later half
  // and full checks could not tell one from the other.
  model->HalfSprite = Object("Portions/Empty")->GetComponent<engine::SpriteRenderer>()->GetSprite();
  model->FullSprite = Object("Portions/Cooked")->GetComponent<engine::SpriteRenderer>()->GetSprite();
  ASSERT_NE(model->HalfSprite, model->FullSprite);
  view->SetModel(model);
  EXPECT_FALSE(Shown("Portions/Cooked"));
  EXPECT_TRUE(Shown("Portions/Empty"));
  EXPECT_TRUE(Shown("Portions/Idle"));
  EXPECT_FALSE(Shown("Portions/View")) << "idle: the view's own object hides";

  model->CountIngredients = 1;
  // Two of the four seconds are left, so the view counts as running as well as holding one
  // portion.
  model->Duration = 2;
  model->SetChanged();
  auto* cooked = Object("Portions/Cooked")->GetComponent<engine::SpriteRenderer>();
  EXPECT_TRUE(Shown("Portions/Cooked"));
  EXPECT_FALSE(Shown("Portions/Empty"));
  EXPECT_EQ(cooked->GetSprite(), model->HalfSprite);
  EXPECT_TRUE(Shown("Portions/View"));
  EXPECT_TRUE(Shown("Portions/View/Timer"));
  EXPECT_FALSE(Shown("Portions/Idle"));
  // Duration stays at 2, so the swap to the full picture comes from the count alone.
  model->CountIngredients = 2;
  model->SetChanged();
  EXPECT_EQ(cooked->GetSprite(), model->FullSprite);
}

TEST_F(GarnishViewsTest, ACutShowsItsTimerAndKnifeOnlyWhileItRuns) {
  EXPECT_FALSE(Shown("Cutting/Piece")) << "pieces start hidden";
  auto model = std::make_shared<Garnish3Model>(3.0f);
  Object("Cutting")->GetComponent<Garnish3View>()->SetModel(model);
  EXPECT_FALSE(Shown("Cutting/Timer"));
  model->Duration = 1.5f;
  model->SetChanged();
  EXPECT_TRUE(Shown("Cutting/Timer"));
  EXPECT_TRUE(Shown("Cutting/Knife"));
  // 1.5 of the 3 seconds gives 1.5 / 3 = 0.5.
  EXPECT_FLOAT_EQ(model->Progress(), 0.5f);
  // A step can overshoot zero, so a slightly negative time has to count as stopped too.
  model->Duration = -0.2f;
  model->SetChanged();
  EXPECT_FALSE(Shown("Cutting/Knife"));
}

}  // namespace
}  // namespace game::test
