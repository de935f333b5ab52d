/*
 * Shows a map's model on the parts wired into its template and cuts the drawn path to a requested
 * number of points. Awake records the template's spline in three parallel lists; SetPoints has
 * ResetSpline write it back and then removes points from the end. Removal loses the points, so
 * drawing a longer path later depends on that recording. Parts that are not alive are skipped.
 */
#include "Main/Map/MapView.h"

#include <algorithm>
#include <limits>

#include "Main/Map/MapPointView.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/SplinePath.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/WorldText.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void MapView::DeclareFields(engine::FieldList& f) {
  f.Add("_mapScrolling", &MapView::_mapScrolling);
  f.Add("TransformChestOnNextMap", &MapView::TransformChestOnNextMap);
  f.Add("MapViewList", &MapView::MapViewList);
  f.Add("GoToMapButtons", &MapView::GoToMapButtons);
  f.Add("UpgradeBtns", &MapView::UpgradeBtns);
  f.Add("FireworksGo", &MapView::FireworksGo);
  f.Add("FireworksParticleSystems", &MapView::FireworksParticleSystems);
  f.Add("_upgradeTxt", &MapView::_upgradeTxt);
  f.Add("_restaurantsMapStruct", &MapView::_restaurantsMapStruct);
  f.Add("_mapShapeController", &MapView::_mapShapeController);
  f.Add("_lastChestText", &MapView::_lastChestText);
  f.Add("_goLastChest", &MapView::_goLastChest);
  f.Add("_airplane", &MapView::_airplane);
  f.Add("_goRiver", &MapView::_goRiver);
  f.Add("_goRiverLow", &MapView::_goRiverLow);
}

// Point views start hidden. The spline is recorded here, before SetPoints can shorten it, and the
// lists are emptied first so that a second run would not append to them.
void MapView::Awake() {
  for (MapPointView* view : MapViewList) {
    if (engine::Object::IsAlive(view)) view->GetGameObject()->SetActive(false);
  }
  _startSpline.clear();
  _leftSpline.clear();
  _rightSpline.clear();
  if (engine::Object::IsAlive(_mapShapeController)) {
    const engine::Spline& spline = _mapShapeController->GetSpline();
    // Index i stands for the same point in all three lists; ResetSpline relies on their equal
    // length.
    for (int i = 0; i < spline.GetPointCount(); ++i) {
      _startSpline.push_back(spline.GetPosition(i));
      _leftSpline.push_back(spline.GetLeftTangent(i));
      _rightSpline.push_back(spline.GetRightTangent(i));
    }
  }
}

void MapView::OnApplyModel(MapModel* model) {
  if (model == nullptr) return;
  if (engine::Object::IsAlive(_mapScrolling)) _mapScrolling->Initialize(model->Camera);
  if (engine::Object::IsAlive(_goRiver)) _goRiver->SetActive(!model->IsLowPerformance);
  if (engine::Object::IsAlive(_goRiverLow)) _goRiverLow->SetActive(model->IsLowPerformance);
}

void MapView::OnModelChanged(MapModel* model) {
  for (engine::WorldText* text : _upgradeTxt) {
    if (engine::Object::IsAlive(text)) text->SetText(model->LocalizationUpgrade);
  }
  const auto& active = model->ActiveRestaurant;
  // Every entry is set, not just the active ones, so a restaurant that drops out of the list
  // returns to its inactive look.
  for (const RestaurantMapStruct& restaurant : _restaurantsMapStruct) {
    restaurant.SetRestaurantView(std::find(active.begin(), active.end(), restaurant.RestaurantType) != active.end());
  }
  for (const RestaurantUpgradeBtn& button : UpgradeBtns) {
    if (engine::Object::IsAlive(button.Button)) button.Button->GetGameObject()->SetActive(model->IsRestaurantUpgradeBtnsActive);
  }
  if (engine::Object::IsAlive(_lastChestText)) _lastChestText->SetText(model->LastChestText);
  if (engine::Object::IsAlive(_goLastChest)) _goLastChest->SetActive(model->IsLastChest);
}

void MapView::ResetSpline() {
  if (!engine::Object::IsAlive(_mapShapeController)) return;
  engine::Spline& spline = _mapShapeController->GetSpline();
  spline.Clear();
  for (size_t i = 0; i < _startSpline.size(); ++i) {
    const int index = static_cast<int>(i);
    // The index equals the current point count, so inserting appends. The point has to exist
    // before its mode and tangents can be set.
    spline.InsertPointAt(index, _startSpline[i]);
    spline.SetTangentMode(index, engine::SplineTangentMode::Continuous);
    spline.SetLeftTangent(index, _leftSpline[i]);
    spline.SetRightTangent(index, _rightSpline[i]);
  }
}

void MapView::SetPoints(int countPoints) {
  if (!engine::Object::IsAlive(_mapShapeController)) return;
  engine::GameObject* path = _mapShapeController->GetGameObject();
  // The hidden path keeps whatever spline it had, since the next visible call rebuilds it from the
  // recording anyway.
  if (countPoints <= kMinCountPoint) {
    path->SetActive(false);
    return;
  }
  path->SetActive(true);
  ResetSpline();
  // With 5 recorded points and a count of 3, the loop removes at 5 (4 >= 3) and at 4 (3 >= 3),
  // then stops at 3. A count of 7 leaves all 5.
  engine::Spline& spline = _mapShapeController->GetSpline();
  while (spline.GetPointCount() > 0 && spline.GetPointCount() - 1 >= countPoints) spline.RemoveLast();
  _mapShapeController->Refresh();
}

float MapView::GetLastPointPosition() const {
  return engine::Object::IsAlive(_airplane) ? _airplane->Position().x : std::numeric_limits<float>::max();
}

}  // namespace game

PD_COMPONENT(game::MapView, "MapView")
