#pragma once
// The root view of a region map template ("Maps/USA", "Maps/Town"): the
// pre-placed level point views in path order, the path between them, the
// restaurant buildings in their reached and unreached looks, the upgrade
// buttons, the go-to-world-map buttons, the fireworks, the counter of the
// chest that leads off the map and the scroller. It only shows its model;
// the lobby map module changes the model and reads the parts.
//
//   mapView->SetPoints(3);                // the path through the first three points
//   mapView->SetMapPosition(x);           // the camera's x, clamped to the map
#include <vector>

#include "Main/Map/BaseMapView.h"
#include "Main/Map/MapModel.h"
#include "Main/Map/RestaurantMapStruct.h"
#include "Main/Map/RestaurantUpgradeBtn.h"
#include "engine/Math/Vector3.h"

namespace engine {
class FieldList;
class GameObject;
class ParticleSystem;
class SplinePath;
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace engine

namespace game {

class MapPointView;

class MapView : public BaseMapView<MapModel> {
 public:
  static constexpr int kMinCountPoint = 2;

  engine::Transform* TransformChestOnNextMap = nullptr;
  std::vector<MapPointView*> MapViewList;
  std::vector<engine::SpriteRenderer*> GoToMapButtons;
  std::vector<RestaurantUpgradeBtn> UpgradeBtns;
  engine::GameObject* FireworksGo = nullptr;
  std::vector<engine::ParticleSystem*> FireworksParticleSystems;

  // The path through the first countPoints points; hidden for 2 or fewer.
  void SetPoints(int countPoints);
  // The airplane's world x, or the largest float without one (the map's end).
  float GetLastPointPosition() const;
  float GetPosition() const { return GetMapPosition(); }
  // The path as the template drew it.
  void ResetSpline();

  const std::vector<RestaurantMapStruct>& RestaurantsMapStruct() const { return _restaurantsMapStruct; }
  engine::Transform* Airplane() const { return _airplane; }
  engine::SplinePath* Path() const { return _mapShapeController; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnApplyModel(MapModel* model) override;
  void OnModelChanged(MapModel* model) override;

 private:
  std::vector<engine::WorldText*> _upgradeTxt;
  std::vector<RestaurantMapStruct> _restaurantsMapStruct;
  engine::SplinePath* _mapShapeController = nullptr;
  engine::WorldText* _lastChestText = nullptr;
  engine::GameObject* _goLastChest = nullptr;
  engine::Transform* _airplane = nullptr;
  engine::GameObject* _goRiver = nullptr;
  engine::GameObject* _goRiverLow = nullptr;

  std::vector<engine::Vector3> _startSpline;
  std::vector<engine::Vector3> _leftSpline;
  std::vector<engine::Vector3> _rightSpline;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MapView, "Game.Map.MapView")
