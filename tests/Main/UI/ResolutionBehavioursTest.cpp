// The layout fixes for narrow screens: re-anchored rectangles (alone or with
// a sliding widget), rescaled and moved elements, at aspects up to 1.65 and
// not above.
#include <gtest/gtest.h>

#include <string>

#include "Main/UI/PresentationComponents.h"
#include "Main/UI/RectResolutionBehaviour.h"
#include "Main/UI/RectResolutionMoveableBehavior.h"
#include "Main/UI/ScaleResolutionBehaviour.h"
#include "Main/UI/TransformResolutionBehaviour.h"
#include "engine/Core/Console.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"

namespace {

// A panel with a corner badge (re-anchored), a sliding button bar
// (re-anchored, then slides from its new place), a scaled logo and a moved
// marker. The badge's preset is set per test.
std::string Layout(const std::string& preset) {
  // The raw string is split so that the preset lands between the quotes of the Badge's "_preset".
  // It goes in unescaped, so it must be a plain preset name. "@Bar" points a field at an object of
  // the template, "@Bar#MoveableBehaviour" at a component on that object.
  return R"({"template": 1,
 "root": {"name": "Layout", "rect": {"size": [1000, 600]},
  "children": [
   {"name": "Badge", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "position": [10, 10], "size": [50, 50]},
    "components": [{"type": "RectResolutionBehaviour", "_rectTransform": "@Badge", "_preset": ")" +
         preset + R"(", "_position": [40, -30]}]},
   {"name": "Bar", "rect": {"position": [0, -200], "size": [400, 80]},
    "components": [{"type": "MoveableBehaviour", "_direction": "Up"},
                   {"type": "RectResolutionMoveableBehavior", "_rectTransform": "@Bar", "_preset": "BottomLeft",
                    "_position": [220, 60], "_direction": "Left", "_moveableBehaviour": "@Bar#MoveableBehaviour"}]},
   {"name": "Logo", "rect": {"size": [200, 100]},
    "components": [{"type": "ScaleResolutionBehaviour", "_transform": "@Logo", "_position": [0.75, 0.5]}]},
   {"name": "Marker",
    "components": [{"type": "TransformResolutionBehaviour", "_transform": "@Marker", "_position": [3, -2]}]}]}})";
}

// Each test picks the screen size first, then builds the layout and applies the behaviours by hand
// through SetAll. The screen size and the console switch are global, so TearDown has to put both
// back or they would carry over into the next test.
class NarrowScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    // The template names its components by string, so the types have to be registered before Build
    // parses it.
    game::RegisterPresentationComponents();
    auto* go = engine::GameObject::Create("Main Camera");
    go->GetTransform()->SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
    // The behaviours act only while there is a main camera; WithoutAMainCameraNothingChanges takes
    // this one away to show it.
    camera->SetMain(true);
  }
  void TearDown() override {
    engine::Screen::Reset();
    engine::Console::SetPrintEnabled(true);
  }

  // A parse error is recorded here and null is returned, because gtest's ASSERT macros cannot be
  // used in a function that returns a value. Callers therefore assert on the root before touching
  // it.
  engine::Transform* Build(const std::string& preset = "TopLeft") {
    std::string error;
    auto t = engine::Template::Parse("Huds/Layout", "Huds/Layout.json", Layout(preset), &error);
    EXPECT_TRUE(t) << error;
    return t ? t->Instantiate()->GetTransform() : nullptr;
  }
  // Calls the behaviours directly, without running a frame. The results of Find and GetComponent
  // are not checked, so the root must come from Layout, with all four elements under their names.
  static void SetAll(engine::Transform* root) {
    root->Find("Badge")->GetGameObject()->GetComponent<game::RectResolutionBehaviour>()->SetResolution();
    root->Find("Bar")->GetGameObject()->GetComponent<game::RectResolutionMoveableBehavior>()->SetResolution();
    root->Find("Logo")->GetGameObject()->GetComponent<game::ScaleResolutionBehaviour>()->SetResolution();
    root->Find("Marker")
        ->GetGameObject()
        ->GetComponent<game::TransformResolutionBehaviour>()
        ->SetResolution();
  }
  static engine::RectTransform* Rect(engine::Transform* root, const char* path) {
    return root->Find(path)->GetGameObject()->GetRectTransform();
  }

  // Members are built in this order and destroyed in reverse, so the loop exists before the scene
  // and outlives it. The camera is a plain pointer to a component of its game object and is not
  // owned here.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Layouts"};
  engine::Camera* camera = nullptr;
};

TEST_F(NarrowScreen, AtAspect165EveryBehaviourApplies) {
  // The limit itself still counts as narrow: 1188 / 720 sits right on it, so a strict "less than
  // 1.65" would fail this test.
  engine::Screen::SetResolution(1188, 720, false);  // 1.65 exactly
  engine::Transform* root = Build();
  ASSERT_NE(root, nullptr);
  SetAll(root);

  engine::RectTransform* badge = Rect(root, "Badge");
  // TopLeft is (0, 1) because anchors measure y from the bottom up. Minimum and maximum both leave
  // the template's 0.5 for the same point, so the badge keeps its fixed size.
  EXPECT_EQ(badge->AnchorMin(), engine::Vector2(0, 1));
  EXPECT_EQ(badge->AnchorMax(), engine::Vector2(0, 1));
  EXPECT_EQ(badge->AnchoredPosition(), engine::Vector2(40, -30));

  engine::RectTransform* bar = Rect(root, "Bar");
  EXPECT_EQ(bar->AnchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(bar->AnchoredPosition(), engine::Vector2(220, 60));
  // Left comes from the fitting behaviour's own "_direction" and replaces the Up that the template
  // gave the slide.
  auto* slide = root->Find("Bar")->GetGameObject()->GetComponent<game::MoveableBehaviour>();
  EXPECT_EQ(slide->Direction(), game::MoveableDirection::Left);
  EXPECT_EQ(slide->StartPosition(), bar->LocalPosition());  // it rests at the fitted place
  // The slide works in local positions, not anchored ones, so the expected values come from the
  // bar's LocalPosition after re-anchoring. A stale start from the old place would shift both
  // ends.
  EXPECT_EQ(slide->EndPosition(), bar->LocalPosition() + engine::Vector3(-1024, 0, 0));

  // "_position" serves as the scale here. It has only two numbers, so z becomes 0 where an
  // untouched element keeps 1.
  EXPECT_EQ(root->Find("Logo")->LocalScale(), engine::Vector3(0.75f, 0.5f, 0.0f));
  EXPECT_EQ(root->Find("Marker")->Position(), engine::Vector3(3, -2, 0));
}

TEST_F(NarrowScreen, AtAspect178NothingChanges) {
  // 1280 / 720 is about 1.78, above the limit, so SetAll must leave every value as the template
  // set it.
  engine::Screen::SetResolution(1280, 720, false);
  engine::Transform* root = Build();
  ASSERT_NE(root, nullptr);
  auto* slide = root->Find("Bar")->GetGameObject()->GetComponent<game::MoveableBehaviour>();
  // Copied before SetAll runs, so that the later comparison is against the untouched rest
  // position.
  const engine::Vector3 rest = slide->StartPosition();
  SetAll(root);
  EXPECT_EQ(Rect(root, "Badge")->AnchorMin(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(Rect(root, "Badge")->AnchoredPosition(), engine::Vector2(10, 10));
  EXPECT_EQ(slide->Direction(), game::MoveableDirection::Up);
  EXPECT_EQ(slide->StartPosition(), rest);
  EXPECT_EQ(root->Find("Logo")->LocalScale(), engine::Vector3(1, 1, 1));
  EXPECT_EQ(root->Find("Marker")->Position(), engine::Vector3(0, 0, 0));
}

TEST_F(NarrowScreen, WithoutAMainCameraNothingChanges) {
  engine::Screen::SetResolution(1024, 768, false);
  // 1024 / 768 is about 1.33, well inside the narrow range, so the disabled camera is the only
  // thing that can hold the changes back.
  camera->SetEnabled(false);
  engine::Transform* root = Build();
  ASSERT_NE(root, nullptr);
  SetAll(root);
  EXPECT_EQ(Rect(root, "Badge")->AnchoredPosition(), engine::Vector2(10, 10));
  EXPECT_EQ(root->Find("Logo")->LocalScale(), engine::Vector3(1, 1, 1));
}

TEST_F(NarrowScreen, EachPresetAnchorsToItsPoint) {
  engine::Screen::SetResolution(1024, 768, false);
  struct Case {
    const char* preset;
    engine::Vector2 anchor;
  };
  // For Center the expected anchor equals the template's, so the anchor checks alone would pass
  // even if nothing ran; the move from (10, 10) to (40, -30) shows that the preset was applied.
  const Case cases[] = {
      {"TopLeft", {0, 1}},      {"Top", {0.5f, 1}},     {"TopRight", {1, 1}},  {"Left", {0, 0.5f}},
      {"Center", {0.5f, 0.5f}},  // left as it was
      {"Right", {1, 0.5f}},     {"BottomLeft", {0, 0}}, {"Bottom", {0.5f, 0}}, {"BottomRight", {1, 0}},
  };
  for (const Case& c : cases) {
    // A fresh layout per preset keeps the anchors of the previous case out of this one. Earlier
    // layouts are not destroyed here, so lookups go through this root.
    engine::Transform* root = Build(c.preset);
    ASSERT_NE(root, nullptr);
    SetAll(root);
    EXPECT_EQ(Rect(root, "Badge")->AnchorMin(), c.anchor) << c.preset;
    EXPECT_EQ(Rect(root, "Badge")->AnchorMax(), c.anchor) << c.preset;
    EXPECT_EQ(Rect(root, "Badge")->AnchoredPosition(), engine::Vector2(40, -30)) << c.preset;
  }
}

}  // namespace
