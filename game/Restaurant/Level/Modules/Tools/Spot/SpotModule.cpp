/*
 * Runs a station's plates from input to order. Taps, double taps and the auto-complete event all
 * end in TryToFinishOrder, which empties the plate and raises the events only if an order takes
 * the dish. The kitchen's Spots, the view's plates and dish groups and the start positions share
 * one index, and the size of Spots is the number of live plates. Initialize must run after
 * injection, and Dispose undoes it.
 */
#include "Restaurant/Level/Modules/Tools/Spot/SpotModule.h"

#include <array>

#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotRow.h"
#include "Restaurant/Level/Modules/Tools/ToolLinks.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

// Initialize uses these managers without a null check, so they have to be filled in before it
// runs.
void SpotModule::CollectInjectFields(Inject& inject) const {
  KitchenToolModule::CollectInjectFields(inject);
  inject.Fields(&SpotModule::_gameManager, &SpotModule::_inputManager, &SpotModule::_shopManager,
                &SpotModule::_uiLinkManager);
}

void SpotModule::Initialize() {
  // The row comes first: it decides how many plates are live, and only those below the amount get
  // tap handlers.
  const int amount = SpotRow::Create(*_kitchen, *_view, _view->Kitchen(), _view->ToolType, _view->SrPlates,
                                     _view->GoDishes, _gameManager->Model().Info.Type, *_shopManager, this,
                                     _startPositions);
  for (int i = 0; i < amount; ++i) {
    _inputManager->Register(_view->SrPlates[i], {this, &SpotModule::OnSpotClicked});
    _inputManager->RegisterDoubleClick(_view->SrPlates[i], {this, &SpotModule::OnSpotDoubleClicked});
  }
  _gameManager->AUTO_COMPLETE_DISH.Add({this, &SpotModule::OnAutoCompleteDish});
  if (!_view->SrPlates.empty()) _uiLinkManager->Link(_view->ToolType, _view->SrPlates[0]);
  // Each kitchen and key pair is passed on together with this station's own kitchen, which lets
  // ToolLinks compare the two.
  for (const auto& [kitchen, key] : ToolLinks::kSpotKeys) LinkComponents(kitchen, key);
}

void SpotModule::LinkComponents(KitchenType kitchenType, UILinkKey key) {
  ToolLinks::Link(*_uiLinkManager, _view->Kitchen(), kitchenType, key, _view->SrPlates);
}

void SpotModule::UnlinkComponents(KitchenType kitchenType, UILinkKey key) {
  ToolLinks::Unlink(*_uiLinkManager, _view->Kitchen(), kitchenType, key, _view->SrPlates);
}

// Maps the tapped renderer back to its plate. An unknown renderer, or one past the live plates,
// gives false, as does a dish no order takes; the plate is then left as it was.
bool SpotModule::TryToFinishOrder(engine::Renderer* plate) {
  const int index = ToolObjects::IndexOf(_view->SrPlates, plate);
  if (index < 0 || index >= static_cast<int>(_kitchen->Spots.size())) return false;
  SpotModel& spot = *_kitchen->Spots[index];
  // A copy, because the plate is emptied before the dish is handed to RaiseServed.
  const std::vector<Ingredient> dish = spot.Dish().ToArray();
  int orderIndex = 0;
  int dishIndex = 0;
  if (!_gameManager->CheckOnFinishOrder(orderIndex, dishIndex, dish)) return false;
  spot.RemoveAll();
  // The events go out before the order's dish is marked done, and OnEmptied follows last, when the
  // plate's contents are already gone.
  RaiseServed(index, dish);
  _gameManager->FinishOrder(orderIndex, dishIndex);
  OnEmptied(index);
  VibrationManager::Vibrate(VibrationType::Pop);
  return true;
}

void SpotModule::RaiseServed(int index, std::span<const Ingredient> dish) {
  _gameManager->FireSpotClear(index, _view->Kitchen());
  _gameManager->FireGiveDish(dish);
}

void SpotModule::OnSpotClicked(engine::Renderer* plate) { TryToFinishOrder(plate); }

void SpotModule::OnSpotDoubleClicked(engine::Renderer* plate) {
  const int index = ToolObjects::IndexOf(_view->SrPlates, plate);
  if (index < 0 || index >= static_cast<int>(_kitchen->Spots.size())) return;
  SpotModel& spot = *_kitchen->Spots[index];
  // An empty plate has nothing to serve or throw away, so no event is raised for it.
  if (spot.LastIngredient() == Ingredient::None) return;
  // Serving wins over throwing away: contents are discarded only when no order takes them.
  if (TryToFinishOrder(plate)) return;
  engine::SpriteRenderer* renderer = _view->SrPlates[index];
  // The plate's own sprite is off just while the recycle event is raised, and the contents are
  // removed only after that call.
  renderer->SetEnabled(false);
  _gameManager->FireRecycleItem(renderer->GetGameObject());
  renderer->SetEnabled(true);
  spot.RemoveAll();
  _gameManager->FireSpotClear(index, _view->Kitchen());
  OnEmptied(index);
}

void SpotModule::OnAutoCompleteDish(KitchenType kitchenType, int index) {
  // The event names a station, and requests for other kitchens are dropped. The size check also
  // keeps SrPlates in range, since SpotRow never makes more models than there are plates.
  if (index < 0 || kitchenType != _view->Kitchen()) return;
  if (index < static_cast<int>(_kitchen->Spots.size())) TryToFinishOrder(_view->SrPlates[index]);
}

// Finds the plate by model address and moves its dish group to the position recorded at creation.
// A model not in this row is ignored.
void SpotModule::OnObjectChanged(Observable* plate) {
  for (size_t i = 0; i < _kitchen->Spots.size(); ++i) {
    if (_kitchen->Spots[i].get() == plate) {
      LevelTweens::PutInSpot(*_view->GoDishes[i]->GetTransform(), _startPositions[i]);
      return;
    }
  }
}

// SpotRow::Clear has to stay last: it empties Spots, whose size tells the loop above it how many
// plates to unregister.
void SpotModule::Dispose() {
  for (const auto& [kitchen, key] : ToolLinks::kSpotKeys) UnlinkComponents(kitchen, key);
  _uiLinkManager->Unlink(_view->ToolType);
  for (size_t i = 0; i < _kitchen->Spots.size(); ++i) {
    _inputManager->Unregister(_view->SrPlates[i]);
    _inputManager->UnregisterDoubleClick(_view->SrPlates[i]);
  }
  _gameManager->AUTO_COMPLETE_DISH.Remove({this, &SpotModule::OnAutoCompleteDish});
  SpotRow::Clear(*_kitchen, _view->SrPlates, _view->GoDishes, this);
}

}  // namespace game
