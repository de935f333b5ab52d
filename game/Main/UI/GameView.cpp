/*
 * Finds the scene's UI objects by name, keeps weak references to them and answers position and
 * camera requests through the main camera. Awake makes the first binding attempt, and OnStart
 * repeats it only if the canvas was not found. Until BindUI has succeeded the canvas and layer
 * getters have nothing to return, so callers must expect null. The view state is stored here and
 * passed on to the loading screen.
 */
#include "Main/UI/GameView.h"

#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/DDA/DDADebugView.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "Main/UI/Loading/LoadingView.h"
#include "Main/UI/Path/PathView.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SortingGroup.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"

namespace game {

namespace {

// Searches direct children only and returns the first match, so a layer nested deeper in the
// canvas is not found. A null parent gives null.
engine::Transform* Child(engine::Transform* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  for (engine::Transform* child : parent->Children())
    if (child->GetGameObject()->Name() == name) return child;
  return nullptr;
}

}  // namespace

void GameView::ApplyEffect(engine::Component& root) {
  engine::GameObject* object = root.GetGameObject();
  // An object that already has a sorting group keeps that group's own layer.
  if (object == nullptr || object->GetComponent<engine::SortingGroup>() != nullptr) return;
  auto* group = object->AddComponent<engine::SortingGroup>();
  group->SetSortingLayerName(std::string(kAboveUIEffectLayer));
}

void GameView::Awake() {
  BindUI();
}

void GameView::OnStart() {
  if (!_canvas) BindUI();
  // Reached with no canvas only after both attempts have failed, so a canvas that is merely late
  // logs no error.
  if (!_canvas) Log::Error(Channel::UI, "GameView: no " + std::string(kCanvasName) + " in the scene");
}

// Safe to repeat: each successful run replaces the references and refills the lists. A layer
// missing from the canvas becomes null without making the result false; only a missing canvas does
// that.
bool GameView::BindUI() {
  engine::Transform* canvas = nullptr;
  if (engine::Scene* scene = GetScene()) {
    // The loop runs through all roots without stopping at the canvas, because the loading screen
    // is a separate root that may come before or after it. If two live roots share a name, the
    // later one wins.
    for (engine::Transform* root : scene->Roots()) {
      if (root->IsDestroyed()) continue;
      if (root->GetGameObject()->Name() == kCanvasName) canvas = root;
      if (root->GetGameObject()->Name() == kLoadingViewName)
        _loadingView = root->GetGameObject()->GetComponent<game::LoadingView>();
    }
  }
  // The loading screen may already be bound at this point, even though the result is false.
  if (canvas == nullptr) return false;
  engine::GameObject* canvasObject = canvas->GetGameObject();
  _canvas = canvasObject->GetComponent<engine::Canvas>();
  // The UI camera is the main camera: a camera-space canvas without one draws through it.
  if (engine::Canvas* root = _canvas.Get();
      root && root->GetRenderMode() == engine::RenderMode::ScreenSpaceCamera && !root->WorldCamera())
    root->SetWorldCamera(engine::Camera::Main());
  _canvasScaler = canvasObject->GetComponent<engine::CanvasScaler>();
  _canvasScalerRectTransform = canvasObject->GetRectTransform();
  _hudsLayer = Child(canvas, kHudsLayerName);
  _windowsLayer = Child(canvas, kWindowsLayerName);
  _dropdownHudsLayer = Child(canvas, kDropdownHudsLayerName);
  _foodPool = Child(canvas, kFoodPoolName);
  _tutorialHintRestaurantLayer = Child(canvas, kTutorialHintRestaurantLayerName);
  _tutorialHintLobbyLayer = Child(canvas, kTutorialHintLobbyLayerName);
  _tutorialHintLayer = Child(canvas, kTutorialHintLayerName);

  // Collects the path views in child order, which is the order callers index by. A child without a
  // PathView is left out and moves the later ones down: if the second of five lacks it, the third
  // gets index 1. Clearing first keeps a repeated bind from doubling the list.
  auto paths = [&](std::string_view name, std::vector<engine::WeakRef<PathView>>& into) {
    into.clear();
    if (engine::Transform* group = Child(canvas, name))
      for (engine::Transform* child : group->Children())
        if (auto* path = child->GetGameObject()->GetComponent<PathView>()) into.emplace_back(path);
  };
  paths(kMainGoalPathViewsName, _mainGoalPathViews);
  paths(kStartLevelPathViewsName, _startLevelPathViews);
  engine::Transform* boosters = Child(canvas, kBoostersPathViewName);
  _boostersPathView = boosters ? boosters->GetGameObject()->GetComponent<PathView>() : nullptr;
  // Here each child counts, whatever its components, so the indices match the child order exactly.
  _coinsDropOnOrderPositions.clear();
  if (engine::Transform* group = Child(canvas, kCoinsDropOnOrderPositionsName))
    for (engine::Transform* child : group->Children()) _coinsDropOnOrderPositions.emplace_back(child);
  engine::Transform* ddaDebug = Child(canvas, kDDADebugViewName);
  _ddaDebugView = ddaDebug ? ddaDebug->GetGameObject()->GetComponent<DDADebugView>() : nullptr;
  return true;
}

game::EffectsView* GameView::EffectsView() const {
  // Looked up on each call rather than cached, so it does not depend on BindUI.
  return GetGameObject() != nullptr ? GetGameObject()->GetComponent<game::EffectsView>() : nullptr;
}

engine::Camera* GameView::EffectCamera() const {
  return engine::Camera::Main();
}

engine::Camera* GameView::UICamera() const {
  return engine::Camera::Main();
}

engine::Vector3 GameView::CameraPosition() const {
  engine::Camera* camera = engine::Camera::Main();
  // Zero stands for "no main camera" too, so a caller cannot tell that from a camera at the
  // origin. The position is local, relative to the camera's parent if it has one.
  return camera ? camera->GetTransform()->LocalPosition() : engine::Vector3::Zero();
}

void GameView::SetCameraPosition(const engine::Vector3& position) {
  if (engine::Camera* camera = engine::Camera::Main()) camera->GetTransform()->SetLocalPosition(position);
}

void GameView::SwitchToViewState(GameViewType type) {
  if (type == _type) return;
  // The type is kept even when there is no loading screen, so ViewType() reports it either way.
  _type = type;
  if (game::LoadingView* loading = _loadingView.Get()) loading->SwitchToViewState(type);
}

engine::Vector3 GameView::WorldToUIWorld(const engine::Vector3& position) const {
  engine::Camera* camera = engine::Camera::Main();
  // Without a main camera the position comes back unconverted.
  if (camera == nullptr) return position;
  return camera->ViewportToWorldPoint(camera->WorldToViewportPoint(position));
}

engine::Vector3 GameView::ComponentToUIWorld(const engine::Component& component) const {
  // A RectTransform passed in is already in UI space, so converting it is skipped. The test is on
  // the component itself: another component on a UI object still takes the conversion below.
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&component)) return rect->Position();
  return WorldToUIWorld(component.GetTransform()->Position());
}

void GameView::SetTutorialHintLayer(engine::Transform* layer) {
  _tutorialHintLayer = layer;
}

}  // namespace game

PD_COMPONENT(game::GameView, "GameView")
