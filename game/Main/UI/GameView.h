#pragma once
// The scene's UI root, one per scene, on the start object "Controller". The
// services reach the UI through it: the root canvas "CanvasUI" (a root of the
// same scene) with its scaler, the layers that windows, HUDs, pooled food and
// tutorial hints go under, the designed paths of the level's fly effects and
// the coin-drop places of the order seats, and the loading screen (the scene
// root "LoadingView", with a canvas of its own). It finds them by their object
// names when it wakes (the canvas roots come before "Controller" in the
// scene; a canvas made later is found at the first frame). A camera-space
// canvas without a camera gets the main camera.
//
//   hud->Mediate(result, _gameView->HudsLayer());
//   Vector3 p = _gameView->ComponentToUIWorld(*customer);   // world to UI world
//   _gameView->SwitchToViewState(GameViewType::Game);       // hides the loading screen
//
// Both cameras are the main camera.
#include <string_view>
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Main/UI/GameViewType.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class Component;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class DDADebugView;
class EffectsView;
class LoadingView;
class PathView;

class GameView : public BehaviourComponent {
 public:
  static constexpr int kDefaultLayer = 0;
  static constexpr std::string_view kAboveUIEffectLayer = "AboveUIEffect";
  // Object names in the scene.
  static constexpr std::string_view kCanvasName = "CanvasUI";
  static constexpr std::string_view kHudsLayerName = "HudsLayer";
  static constexpr std::string_view kWindowsLayerName = "WindowLayer";
  static constexpr std::string_view kDropdownHudsLayerName = "DropdownHudsLayer";
  static constexpr std::string_view kFoodPoolName = "FoodPool";
  static constexpr std::string_view kTutorialHintRestaurantLayerName = "TutorialHintRestaurantLayer";
  static constexpr std::string_view kTutorialHintLobbyLayerName = "TutorialHintLobbyLayer";
  static constexpr std::string_view kTutorialHintLayerName = "TutorialHintLayer";
  static constexpr std::string_view kMainGoalPathViewsName = "MainGoalPathViews";
  static constexpr std::string_view kStartLevelPathViewsName = "StartLevelPathViews";
  static constexpr std::string_view kBoostersPathViewName = "BoostersPathView";
  static constexpr std::string_view kCoinsDropOnOrderPositionsName = "CoinsDropOnOrderPositions";
  static constexpr std::string_view kDDADebugViewName = "DDADebugView";
  static constexpr std::string_view kLoadingViewName = "LoadingView";

  // Gives the component's object a sorting group on "AboveUIEffect" (effects
  // under it draw above the UI) unless it has a sorting group already.
  static void ApplyEffect(engine::Component& root);

  engine::Canvas* Canvas() const { return _canvas.Get(); }
  engine::CanvasScaler* CanvasScaler() const { return _canvasScaler.Get(); }
  engine::RectTransform* CanvasScalerRectTransform() const { return _canvasScalerRectTransform.Get(); }

  engine::Transform* WindowsLayer() const { return _windowsLayer.Get(); }
  engine::Transform* DropdownHudsLayer() const { return _dropdownHudsLayer.Get(); }
  engine::Transform* HudsLayer() const { return _hudsLayer.Get(); }
  engine::Transform* FoodPool() const { return _foodPool.Get(); }
  engine::Transform* TutorialHintRestaurantLayer() const { return _tutorialHintRestaurantLayer.Get(); }
  engine::Transform* TutorialHintLobbyLayer() const { return _tutorialHintLobbyLayer.Get(); }
  engine::Transform* TutorialHintLayer() const { return _tutorialHintLayer.Get(); }
  // Where tutorial hints are drawn now (the lobby's or the restaurant's layer).
  void SetTutorialHintLayer(engine::Transform* layer);

  // One per order seat.
  std::vector<PathView*> MainGoalPathViews() const { return Alive(_mainGoalPathViews); }
  // Five: 0 and 1 lead to the main goal and the duration objective of a level
  // without a secondary goal; 2, 3 and 4 to the secondary goal, the main goal
  // and the duration objective of a level with one.
  std::vector<PathView*> StartLevelPathViews() const { return Alive(_startLevelPathViews); }
  PathView* BoostersPathView() const { return _boostersPathView.Get(); }
  // One per order seat.
  std::vector<engine::Transform*> CoinsDropOnOrderPositions() const {
    return Alive(_coinsDropOnOrderPositions);
  }
  // The developer's difficulty overlay, hidden in the scene; null when the
  // scene has none.
  DDADebugView* DDaDebugView() const { return _ddaDebugView.Get(); }
  // The loading screen; null when the scene has none.
  game::LoadingView* LoadingView() const { return _loadingView.Get(); }
  // The parents of the effect views, on this object; null when it has none.
  game::EffectsView* EffectsView() const;

  engine::Camera* EffectCamera() const;
  engine::Camera* UICamera() const;
  // There is no separate effect camera: setting this does nothing.
  void SetEffectCameraIsActive(bool isActive) { (void)isActive; }
  // The main camera's local position.
  engine::Vector3 CameraPosition() const;
  void SetCameraPosition(const engine::Vector3& position);

  GameViewType ViewType() const { return _type; }
  // Stores a type that differs from the current one and switches the loading
  // screen to it; the first Loading does nothing (the screen is authored so).
  void SwitchToViewState(GameViewType type);

  // A world position through the main camera's viewport and back.
  engine::Vector3 WorldToUIWorld(const engine::Vector3& position) const;
  // A UI rectangle's world position as it is; any other component's world
  // position through WorldToUIWorld.
  engine::Vector3 ComponentToUIWorld(const engine::Component& component) const;

  // Finds the canvas root and its children by name; false (logged) when the
  // canvas is not in the scene.
  bool BindUI();

 protected:
  void Awake() override;
  void OnStart() override;

 private:
  template <class T>
  static std::vector<T*> Alive(const std::vector<engine::WeakRef<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& item : list)
      if (T* object = item.Get()) out.push_back(object);
    return out;
  }

  engine::WeakRef<engine::Canvas> _canvas;
  engine::WeakRef<engine::CanvasScaler> _canvasScaler;
  engine::WeakRef<engine::RectTransform> _canvasScalerRectTransform;
  engine::WeakRef<engine::Transform> _windowsLayer;
  engine::WeakRef<engine::Transform> _dropdownHudsLayer;
  engine::WeakRef<engine::Transform> _hudsLayer;
  engine::WeakRef<engine::Transform> _foodPool;
  engine::WeakRef<engine::Transform> _tutorialHintRestaurantLayer;
  engine::WeakRef<engine::Transform> _tutorialHintLobbyLayer;
  engine::WeakRef<engine::Transform> _tutorialHintLayer;
  std::vector<engine::WeakRef<PathView>> _mainGoalPathViews;
  std::vector<engine::WeakRef<PathView>> _startLevelPathViews;
  engine::WeakRef<PathView> _boostersPathView;
  std::vector<engine::WeakRef<engine::Transform>> _coinsDropOnOrderPositions;
  engine::WeakRef<DDADebugView> _ddaDebugView;
  engine::WeakRef<game::LoadingView> _loadingView;
  GameViewType _type = GameViewType::Loading;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameView, "Game.UI.GameView")
