/*
 * Loads the "Main" scene and checks the view on its controller, through which other code reaches
 * the canvas, its layers, the cameras and the paths. One test reads what the scene wires into the
 * view, and the others drive its behaviour: moving the camera, switching the view state,
 * converting positions for the UI and raising effects above it. Interface, effects and world share
 * a single main camera here, and several of the expected results follow from that.
 */
#include "Main/UI/GameView.h"

#include <gtest/gtest.h>

#include <string>

#include "Main/Support/MainSceneViews.h"
#include "Main/UI/Path/PathPointView.h"
#include "Main/UI/Path/PathView.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Core/Paths.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SortingGroup.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"

namespace {

class PresentGameView : public ::testing::Test {
 protected:
  // The order matters: the data folder is set before the scene is read from it, the component
  // types are registered before the scene creates them, and the controller can be found once the
  // scene has loaded.
  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    game::RegisterPresentationComponents();
    ASSERT_NE(maintest::LoadMainSceneViews(), nullptr);
    view = engine::GameObject::Find("/Controller")->GetComponent<game::GameView>();
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    // The scenes are unloaded first, then the cached resources they were built from are dropped.
    engine::SceneLoader::UnloadAll();
    engine::Resources::ClearCache();
  }
  // A missing layer gives "(none)", so the comparison fails with a readable name instead of a
  // crash.
  static std::string NameOf(const engine::Transform* t) { return t ? t->GetGameObject()->Name() : "(none)"; }

  engine::Loop loop{engine::LoopClock::Virtual};
  game::GameView* view = nullptr;
};

TEST_F(PresentGameView, TheMainSceneGivesTheViewItsCanvasLayersAndPaths) {
  // The checks below go through the canvas, so the test stops here if the view has none.
  ASSERT_NE(view->Canvas(), nullptr);
  EXPECT_EQ(view->Canvas()->GetGameObject()->Name(), "CanvasUI");
  EXPECT_EQ(view->Canvas()->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(view->Canvas()->WorldCamera(), engine::Camera::Main())
      << "the canvas draws through the main camera";
  ASSERT_NE(view->CanvasScaler(), nullptr);
  EXPECT_EQ(view->CanvasScalerRectTransform(), view->Canvas()->GetGameObject()->GetRectTransform());

  EXPECT_EQ(NameOf(view->HudsLayer()), "HudsLayer");
  EXPECT_EQ(NameOf(view->WindowsLayer()), "WindowLayer");
  EXPECT_EQ(NameOf(view->DropdownHudsLayer()), "DropdownHudsLayer");
  EXPECT_EQ(NameOf(view->FoodPool()), "FoodPool");
  EXPECT_EQ(NameOf(view->TutorialHintRestaurantLayer()), "TutorialHintRestaurantLayer");
  EXPECT_EQ(NameOf(view->TutorialHintLobbyLayer()), "TutorialHintLobbyLayer");
  EXPECT_EQ(NameOf(view->TutorialHintLayer()), "TutorialHintLayer");
  // Draw order: HUDs, then windows, then the dropdown HUD over them, the food pool, the hints.
  EXPECT_LT(view->HudsLayer()->GetSiblingIndex(), view->WindowsLayer()->GetSiblingIndex());
  // A smaller sibling index is drawn earlier and so lies underneath. Moving one of these layers in
  // the scene changes what covers what.
  EXPECT_LT(view->WindowsLayer()->GetSiblingIndex(), view->DropdownHudsLayer()->GetSiblingIndex());
  EXPECT_LT(view->DropdownHudsLayer()->GetSiblingIndex(), view->FoodPool()->GetSiblingIndex());
  EXPECT_LT(view->FoodPool()->GetSiblingIndex(), view->TutorialHintLayer()->GetSiblingIndex());
  EXPECT_NE(engine::GameObject::Find("/CanvasUI/WindowLayer"), nullptr) << "the play bot's window paths";

  // The sizes are fixed by the scene. These two lists are asserted because the loops below would
  // pass without checking anything if they were empty.
  ASSERT_EQ(view->MainGoalPathViews().size(), 4u);
  EXPECT_EQ(view->CoinsDropOnOrderPositions().size(), 4u);
  ASSERT_EQ(view->StartLevelPathViews().size(), 5u);
  ASSERT_NE(view->BoostersPathView(), nullptr);
  for (game::PathView* path : view->MainGoalPathViews()) {
    EXPECT_EQ(path->Points().size(), 3u);
    EXPECT_GT(path->TotalDistance(), 0.0f) << "built when it woke";
  }
  for (game::PathView* path : view->StartLevelPathViews()) EXPECT_GT(path->TotalDistance(), 0.0f);

  auto* camera = engine::GameObject::Find("/Main Camera");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->GetComponent<engine::Camera>()->OrthographicSize(), 5.0f);
  EXPECT_NE(camera->GetComponent<engine::Physics2DRaycaster>(), nullptr);
  EXPECT_NE(engine::GameObject::Find("/EventSystem")->GetComponent<engine::EventSystem>(), nullptr);
}

TEST_F(PresentGameView, BothCamerasAreTheMainCamera) {
  engine::Camera* main = engine::Camera::Main();
  EXPECT_EQ(view->UICamera(), main);
  EXPECT_EQ(view->EffectCamera(), main);
  // The effect camera is also the main camera, so asking to switch effects off must leave it
  // enabled; otherwise nothing in the scene would be drawn.
  view->SetEffectCameraIsActive(false);
  EXPECT_TRUE(main->Enabled());
  // The position goes to the main camera's own transform, so reading it from the view and from the
  // camera must agree.
  view->SetCameraPosition({3, 2, -10});
  EXPECT_EQ(view->CameraPosition(), engine::Vector3(3, 2, -10));
  EXPECT_EQ(main->GetTransform()->LocalPosition(), engine::Vector3(3, 2, -10));
}

TEST_F(PresentGameView, FirstLoadingDoesNothingAndLaterSwitchesAreStored) {
  EXPECT_EQ(view->ViewType(), game::GameViewType::Loading);
  // The view already starts in Loading, so this switch has nothing to change. The later ones are
  // stored and read back.
  view->SwitchToViewState(game::GameViewType::Loading);
  EXPECT_EQ(view->ViewType(), game::GameViewType::Loading);
  view->SwitchToViewState(game::GameViewType::Game);
  EXPECT_EQ(view->ViewType(), game::GameViewType::Game);
  view->SwitchToViewState(game::GameViewType::LoadingWithWindow);
  EXPECT_EQ(view->ViewType(), game::GameViewType::LoadingWithWindow);
}

TEST_F(PresentGameView, UIRectanglesKeepTheirPositionOtherComponentsGoThroughTheCamera) {
  auto* world = engine::GameObject::Create("Plate");
  world->GetTransform()->SetPosition({1.5f, -2.0f, 0.0f});
  // A plain transform is converted through the camera. World and canvas use the same one, so x and
  // y come back as 1.5 and -2 within rounding. The depth is not compared.
  const engine::Vector3 ui = view->ComponentToUIWorld(*world->GetTransform());
  EXPECT_NEAR(ui.x, 1.5f, 1e-4f);
  EXPECT_NEAR(ui.y, -2.0f, 1e-4f);
  engine::RectTransform* seat = view->CoinsDropOnOrderPositions()[0]->GetGameObject()->GetRectTransform();
  ASSERT_NE(seat, nullptr);
  // A rectangle already lies in the UI's space and is returned without conversion, hence the exact
  // comparison.
  EXPECT_EQ(view->ComponentToUIWorld(*seat), seat->Position());
}

TEST_F(PresentGameView, EffectsGetOneSortingGroupAboveTheUI) {
  auto* effect = engine::GameObject::Create("Sparkle")->GetTransform();
  game::GameView::ApplyEffect(*effect);
  // The second call finds the sorting group of the first and must not add another, so an effect
  // can be applied again without piling up components.
  game::GameView::ApplyEffect(*effect);
  auto groups = effect->GetGameObject()->GetComponents<engine::SortingGroup>();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0]->SortingLayerName(), "AboveUIEffect");

  auto* own = engine::GameObject::Create("Own");
  // An object that brings its own sorting group keeps it: the layer "Items" is not replaced by the
  // effect layer.
  own->AddComponent<engine::SortingGroup>()->SetSortingLayerName("Items");
  game::GameView::ApplyEffect(*own->GetTransform());
  EXPECT_EQ(own->GetComponent<engine::SortingGroup>()->SortingLayerName(), "Items");
}

}  // namespace
