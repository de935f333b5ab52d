/*
 * Keeps the input bounds of the plate renderers in step with what the plates hold. Initialize
 * observes the plates of each listed station and empties the listed bounds; after that each plate
 * notification arrives in OnObjectChanged, which finds the plate's index in _spotMap and uses it
 * in the view's lists. Dispose ends the observing but leaves the bounds as last set.
 */
#include "Restaurant/Level/Modules/Effects/SpotColliderEnablerModule.h"

#include "Main/Managers/InputManager/InputManager.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Render/Renderer.h"
#include "engine/Runtime/Time.h"

namespace game {

SpotColliderEnablerModule::SpotColliderEnablerModule(SpotColliderEnablerModuleView* view)
    : Module(view), kZeroBounds(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 0)) {}

void SpotColliderEnablerModule::Initialize() {
  // Fast runs (the play bot's) keep every plate's normal tap area.
  if (engine::Time::TimeScale() > 1 || _gameManager == nullptr || _inputManager == nullptr) return;
  for (KitchenType kitchen : GameManager::kAllKitchens) {
    bool listed = false;
    for (const game::SpotColliderData& data : _view->SpotColliderData) listed = listed || data.Kitchen == kitchen;
    const std::vector<std::shared_ptr<SpotModel>>& spots = _gameManager->GetKitchen(kitchen).Spots;
    // A station with no record in the view, or with no plates, gets no _spotMap entry;
    // OnObjectChanged relies on that to ignore it.
    if (!listed || spots.empty()) continue;
    std::vector<std::shared_ptr<SpotModel>>& watched = _spotMap[kitchen];
    for (const std::shared_ptr<SpotModel>& spot : spots) {
      if (!spot) continue;
      spot->AddObserver(this);
      watched.push_back(spot);
    }
  }
  for (const game::SpotColliderData& data : _view->SpotColliderData) {
    // The shorter list sets the limit: with 3 colliders and 2 renderers, only renderers 0 and 1
    // are emptied.
    for (size_t i = 0; i < data.Collider2Ds.size() && i < data.Renderers.size(); ++i)
      _inputManager->ChangeBoundsForRenderer(data.Renderers[i], kZeroBounds);
  }
}

void SpotColliderEnablerModule::Dispose() {
  for (auto& [kitchen, spots] : _spotMap)
    for (const std::shared_ptr<SpotModel>& spot : spots) spot->RemoveObserver(this);
  _spotMap.clear();
}

void SpotColliderEnablerModule::OnObjectChanged(Observable* observable) {
  auto* spot = dynamic_cast<SpotModel*>(observable);
  if (spot == nullptr || _inputManager == nullptr) return;
  const game::SpotColliderData* data = nullptr;
  for (const game::SpotColliderData& entry : _view->SpotColliderData) {
    if (entry.Kitchen == spot->KitchenType) {
      data = &entry;
      break;
    }
  }
  auto watched = _spotMap.find(spot->KitchenType);
  if (data == nullptr || watched == _spotMap.end()) return;
  size_t index = 0;
  while (index < watched->second.size() && watched->second[index].get() != spot) ++index;
  if (index >= watched->second.size() || index >= data->Renderers.size()) return;
  // A renderer with no collider at its index keeps the empty area even when its plate is filled.
  engine::BoxCollider2D* collider = index < data->Collider2Ds.size() ? data->Collider2Ds[index] : nullptr;
  const bool filled = spot->LastIngredient() != Ingredient::None;
  _inputManager->ChangeBoundsForRenderer(data->Renderers[index],
                                         filled && collider != nullptr ? collider->GetBounds() : kZeroBounds);
}

}  // namespace game
