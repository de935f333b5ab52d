/*
 * Runs the ovens of a pizza station, from the countdown to serving or throwing away. Initialize
 * creates the slots, binds views and input, and subscribes to the tick. Taps, double taps and the
 * helping hand share TryToFinishOrder, and a pizza leaves its oven through RemoveDishFromPan. A
 * slot's Duration tells its state: above BurntDuration it is baking, from there down to just above
 * 0 it can be served, and below 0 its countdown rests. Index i is the same oven in Cookers,
 * SrCookers and CookerFoodViews.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/CookerPizzaModule.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/PizzaCookerModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerSlots.h"
#include "Restaurant/Level/Modules/Tools/Cooker/PizzaFoodView.h"
#include "Restaurant/Level/Modules/Tools/ToolLinks.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"

namespace game {

// These pointers start as null and Initialize uses them unchecked, so injection has to come first.
void CookerPizzaModule::CollectInjectFields(Inject& inject) const {
  KitchenToolModule::CollectInjectFields(inject);
  inject.Fields(&CookerPizzaModule::_gameManager, &CookerPizzaModule::_inputManager, &CookerPizzaModule::_config,
                &CookerPizzaModule::_timer, &CookerPizzaModule::_shopManager, &CookerPizzaModule::_audioManager,
                &CookerPizzaModule::_uiLinkManager);
}

void CookerPizzaModule::Initialize() {
  const int amount = CookerSlots::Create<PizzaCookerModel>(*_kitchen, *_view, _view->ToolType, _view->SrCookers,
                                                           _view->CookerTimers, _gameManager->Model(),
                                                           *_shopManager, *_config);
  for (int i = 0; i < amount; ++i) {
    const auto index = static_cast<size_t>(i);
    // The food view list may be shorter than the ovens or have gaps; such an oven still cooks and
    // takes taps, only without a drawn pizza.
    if (index < _view->CookerFoodViews.size() && _view->CookerFoodViews[index] != nullptr)
      _view->CookerFoodViews[index]->SetModel(_kitchen->Cookers[index]);
    _inputManager->Register(_view->SrCookers[index], {this, &CookerPizzaModule::OnCookerClicked});
    _inputManager->RegisterDoubleClick(_view->SrCookers[index], {this, &CookerPizzaModule::OnCookerDoubleClicked});
  }
  _timer->FIXED_TICK.Add({this, &CookerPizzaModule::OnFIXED_TICK});
  _gameManager->AUTO_COMPLETE_DISH.Add({this, &CookerPizzaModule::OnAutoCompleteDish});
  if (!_view->SrCookers.empty()) _uiLinkManager->Link(_view->ToolType, _view->SrCookers[0]);
  // Dispose walks the same key list to undo these links.
  for (const auto& [kitchen, key] : ToolLinks::kCookedKeys) LinkComponents(kitchen, key);
}

void CookerPizzaModule::LinkComponents(KitchenType kitchenType, UILinkKey key) {
  ToolLinks::Link(*_uiLinkManager, _view->Kitchen(), kitchenType, key, _view->SrCookers);
}

void CookerPizzaModule::UnlinkComponents(KitchenType kitchenType, UILinkKey key) {
  ToolLinks::Unlink(*_uiLinkManager, _view->Kitchen(), kitchenType, key, _view->SrCookers);
}

void CookerPizzaModule::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  const float step = engine::Time::FixedDeltaTime();
  const float scaled = step * engine::Time::TimeScale();
  for (const auto& slot : _kitchen->Cookers) {
    // The step that takes a slot below 0 is the last to count and redraw it; it then rests until
    // Duration is set again.
    if (slot->Duration < 0) continue;
    slot->Duration -= scaled;
    // The bell waits until Duration is more than one step under the baked mark: with a
    // BurntDuration of 5 and a step of 0.02, it rings below 4.98. IsReady keeps it to one ring.
    if (slot->Duration < slot->BurntDuration - step && !slot->IsReady) {
      _audioManager->PlaySound(SoundType::BellCookedPrepared);
      slot->IsReady = true;
    }
    // The floor of 0.1 keeps a burn-proof slot above 0, where TryToFinishOrder can still serve it.
    if (slot->IsBurnProof) slot->Duration = std::max(slot->Duration, 0.1f);
    slot->SetChanged();
  }
}

bool CookerPizzaModule::TryToFinishOrder(engine::Renderer* pan) {
  const int index = ToolObjects::IndexOf(_view->SrCookers, pan);
  // The view can have more oven renderers than the kitchen has slots, so a found index is checked
  // against the slots too.
  if (index < 0 || index >= static_cast<int>(_kitchen->Cookers.size())) return false;
  const BaseCookerModel& slot = *_kitchen->Cookers[index];
  // Baked and not burnt; an empty oven never serves.
  if (!(slot.Duration > 0 && slot.Duration <= slot.BurntDuration) || slot.IsEmpty()) return false;
  const std::span<const Ingredient> live = slot.GetIngredients();
  // The span looks into the slot's own ingredients, so a copy is taken that stays valid whatever
  // the calls below do to the slot.
  const std::vector<Ingredient> pizza(live.begin(), live.end());
  int orderIndex = 0;
  int dishIndex = 0;
  // A refusal leaves the slot untouched, which lets a double tap go on to throw the pizza away.
  if (!_gameManager->CheckOnFinishOrder(orderIndex, dishIndex, pizza)) return false;
  _gameManager->FireGiveDish(pizza);
  _gameManager->FinishOrder(orderIndex, dishIndex);
  RemoveDishFromPan(index);
  return true;
}

void CookerPizzaModule::OnCookerClicked(engine::Renderer* pan) { TryToFinishOrder(pan); }

void CookerPizzaModule::OnCookerDoubleClicked(engine::Renderer* pan) {
  const int index = ToolObjects::IndexOf(_view->SrCookers, pan);
  if (index < 0 || index >= static_cast<int>(_kitchen->Cookers.size())) return;
  // Serving is tried first, so only a pizza that cannot be served now reaches the recycling below.
  if (TryToFinishOrder(pan)) return;
  if (_kitchen->Cookers[index]->IsEmpty()) return;
  // Raised while the pizza is still in the slot; the slot is emptied afterwards.
  _gameManager->FireRecycleItem(_view->SrCookers[index]->GetGameObject());
  RemoveDishFromPan(index);
}

void CookerPizzaModule::RemoveDishFromPan(int index) {
  BaseCookerModel& slot = *_kitchen->Cookers[index];
  // At the next step the slot counts just below 0 and rings once.
  slot.Duration = 0;
  slot.IsReady = false;
  slot.RemoveFood();
}

void CookerPizzaModule::OnAutoCompleteDish(KitchenType kitchenType, int /*index*/) {
  if (kitchenType != _view->Kitchen()) return;
  // Ovens are tried in list order. One that is empty, still baking, burnt or unwanted returns
  // false and the next gets its turn; the first serve ends the loop.
  for (engine::SpriteRenderer* oven : _view->SrCookers)
    if (TryToFinishOrder(oven)) return;
}

void CookerPizzaModule::Dispose() {
  for (const auto& [kitchen, key] : ToolLinks::kCookedKeys) UnlinkComponents(kitchen, key);
  _uiLinkManager->Unlink(_view->ToolType);
  // The loop takes its range from the kitchen's slots, so it has to run before CookerSlots::Clear.
  for (size_t i = 0; i < _kitchen->Cookers.size(); ++i) {
    if (i < _view->CookerFoodViews.size() && _view->CookerFoodViews[i] != nullptr)
      _view->CookerFoodViews[i]->SetModel(nullptr);
    _inputManager->Unregister(_view->SrCookers[i]);
    _inputManager->UnregisterDoubleClick(_view->SrCookers[i]);
  }
  CookerSlots::Clear(*_kitchen, _view->SrCookers, _view->CookerTimers);
  _gameManager->AUTO_COMPLETE_DISH.Remove({this, &CookerPizzaModule::OnAutoCompleteDish});
  _timer->FIXED_TICK.Remove({this, &CookerPizzaModule::OnFIXED_TICK});
}

}  // namespace game
