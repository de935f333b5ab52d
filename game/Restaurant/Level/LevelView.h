#pragma once
// The level's map of its restaurant scene: the customer seats and their
// order places, the points where customers appear and walk out to, the
// pools of customer and order views, the level's canvases, and the data of
// the screen fitting. One per scene template, on a direct child of its root;
// the level installs it in the context so every module and HUD of the level
// gets it by injection.
//
//   view->SetUICamera(gameView->UICamera());
//   view->SetCanvasOrderCamera(gameView->UICamera());
//   view->GetGameObject()->SetActive(true);                 // wakes: markers hidden
//   view->StartRoutine(view->ApplyResolutionScaleFactor(gameView));
//   ...
//   view->RevertResolutionScaleFactor(gameView);           // the teardown
//
// The scenes are made for one aspect ratio: on a narrower screen the fitting
// widens the camera so that VissibleRect's width fits, lowers the table and
// the customers to the bottom of the screen, stretches the background above
// them and rests the order places on the visible rectangle's top.
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Restaurant/Level/ResolutionData.h"
#include "engine/Math/Vector3.h"
#include "engine/Runtime/Routine.h"

namespace engine {
class Camera;
class Canvas;
class FieldList;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class ComponentPoolFactory;
class GameView;
class RectResolutionBehaviour;
class ScaleResolutionBehaviour;
class TransformResolutionBehaviour;

class LevelView : public BehaviourComponent {
 public:
  // World height of the background picture at scale 1.
  static constexpr float kBackgroundImageHeight = 9.22f;
  // The scale every canvas of TrCanvases gets before fitting.
  static constexpr engine::Vector3 kOriginalCanvasScale{0.0090672f, 0.0090672f, 0.0090672f};

  // One marker per customer seat, in seat order.
  std::vector<engine::Transform*> ClientPlaces;
  // One UI marker per seat for the seat's order bubble, in the same order.
  std::vector<engine::RectTransform*> OrderPlaces;
  // Where customers walk out to.
  engine::Transform* LeftSide = nullptr;
  engine::Transform* RightSide = nullptr;
  // Where new customers appear.
  engine::Transform* LeftSpawnSide = nullptr;
  engine::Transform* RightSpawnSide = nullptr;
  // Pools of the customer and the order views.
  ComponentPoolFactory* Clients = nullptr;
  ComponentPoolFactory* Orders = nullptr;
  game::ResolutionData ResolutionData;
  engine::Canvas* CanvasUI = nullptr;
  engine::Canvas* CanvasOrder = nullptr;
  // Optional.
  engine::Canvas* CanvasDecor = nullptr;

  void SetUICamera(engine::Camera* camera);
  // CanvasOrder, and CanvasDecor when there is one.
  void SetCanvasOrderCamera(engine::Camera* camera);

  // The fitting: two steps a frame apart; the routine ends on the frame
  // after the second.
  engine::Routine ApplyResolutionScaleFactor(GameView* gameView);
  // Puts the camera size found by the fitting back on the main camera, the
  // effect camera and the UI canvas's camera; nothing when no fitting ran.
  void RevertResolutionScaleFactor(GameView* gameView);

  // The camera size the fitting found, and the lowering it applied.
  float DefaultOrthographicSize() const { return _defaultOrthographicSize; }
  float YOffset() const { return _yOffset; }

  // Adds y to the transform's local position along the up axis.
  static void AddY(engine::Transform* transform, float y);

  static void DeclareFields(engine::FieldList& f);

 protected:
  // Lets the layout behaviours fit themselves once, then hides the seat and
  // order markers (they are positions, not pictures).
  void Awake() override;

 private:
  void FitCameraAndLower(GameView* gameView);
  void RestUIOnVisibleRect();

  std::vector<RectResolutionBehaviour*> _rectResolutionBehaviours;
  std::vector<TransformResolutionBehaviour*> _transformBehaviours;
  std::vector<ScaleResolutionBehaviour*> _scaleResolutionBehaviours;
  float _defaultOrthographicSize = 0;
  bool _hasDefaultOrthographicSize = false;
  float _yOffset = 0;
  std::vector<engine::Vector3> _uiElementPositions;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelView, "Game.Restaurant.LevelView")
