/*
 * Runs a row of pans from countdown to plate. Initialize builds the slots first and then hooks up
 * input, the fixed tick and plate clearing, because those handlers index into the slots; Dispose
 * takes it all down again. In between, each tick lowers the slots' Duration, and that one number
 * decides what a tap may do: above the burnt time the food is still raw, from there to just above
 * zero it can be served, and at zero or below only a double tap removes it.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1Module.h"

#include <algorithm>
#include <array>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/CookerModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerSlots.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "Restaurant/Level/Modules/Tools/ToolLinks.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"

namespace game {

// Both ingredients are copied here, so changing them on the view later has no effect on this
// module.
CookerTool1Module::CookerTool1Module(Kitchen& kitchen, CookerTool1View* view)
    : KitchenToolModule(kitchen, view), _ingredient(view->Ingredient), _linkedIngredient(view->LinkedIngredient) {}

void CookerTool1Module::CollectInjectFields(Inject& inject) const {
  KitchenToolModule::CollectInjectFields(inject);
  inject.Fields(&CookerTool1Module::_gameManager, &CookerTool1Module::_inputManager, &CookerTool1Module::_config,
                &CookerTool1Module::_timer, &CookerTool1Module::_shopManager, &CookerTool1Module::_audioManager,
                &CookerTool1Module::_uiLinkManager, &CookerTool1Module::_sessionManager);
}

void CookerTool1Module::Initialize() {
  const int amount = CookerSlots::Create<CookerModel>(*_kitchen, *_view, _view->ToolType, _view->SrCookers,
                                                      _view->CookerTimers, _gameManager->Model(), *_shopManager,
                                                      *_config);
  // Pans past the amount have no slot and get no input handlers.
  for (int i = 0; i < amount; ++i) {
    _inputManager->Register(_view->SrCookers[i], {this, &CookerTool1Module::OnCookerClicked});
    _inputManager->RegisterDoubleClick(_view->SrCookers[i], {this, &CookerTool1Module::RemoveBurntMeatFromPan});
  }
  _timer->FIXED_TICK.Add({this, &CookerTool1Module::OnFIXED_TICK});
  _gameManager->SPOT_CLEAR.Add({this, &CookerTool1Module::OnSpotClear});
  if (!_view->SrCookers.empty()) _uiLinkManager->Link(_view->ToolType, _view->SrCookers[0]);
  _uiLinkManager->LinkComponentList(UILinkKey::CookerView, _view);
  for (const auto& [kitchen, key] : ToolLinks::kCookedKeys) LinkComponents(kitchen, key);
}

void CookerTool1Module::LinkComponents(KitchenType kitchenType, UILinkKey key) {
  ToolLinks::Link(*_uiLinkManager, _view->Kitchen(), kitchenType, key, _view->SrCookers);
}

void CookerTool1Module::UnlinkComponents(KitchenType kitchenType, UILinkKey key) {
  ToolLinks::Unlink(*_uiLinkManager, _view->Kitchen(), kitchenType, key, _view->SrCookers);
}

void CookerTool1Module::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  const float step = engine::Time::FixedDeltaTime();
  // The countdown follows the time scale, while the bell's margin below uses the plain step.
  const float scaled = step * engine::Time::TimeScale();
  const bool countBurns = CountsBurns();
  for (size_t i = 0; i < _kitchen->Cookers.size(); ++i) {
    const auto& slot = _kitchen->Cookers[i];
    // A countdown already below zero is over, so the slot is neither lowered nor announced again.
    if (slot->Duration < 0) continue;
    slot->Duration -= scaled;
    OnCountdown(*slot, static_cast<int>(i));
    // The bell waits until the time left is more than one step below the burnt time: with 5 to
    // burn and a step of 0.02, it rings under 4.98. IsReady then keeps it silent on later steps.
    if (slot->Duration < slot->BurntDuration - step && !slot->IsReady) {
      _audioManager->PlaySound(SoundType::BellCookedPrepared);
      slot->IsReady = true;
    }
    // Has to come before the burn check: held at 0.1, a burn-proof slot never reaches zero, so it
    // is not counted as burnt and stays open to a serving tap.
    if (slot->IsBurnProof) slot->Duration = std::max(slot->Duration, 0.1f);
    // A countdown that goes from 0.01 to -0.01 is counted here once, since the next step skips the
    // slot at the top of the loop.
    if (countBurns && slot->Duration <= 0 && slot->GetIngredient() != Ingredient::None)
      ++_sessionManager->LocalInfo.TutorialBurnCount;
    slot->SetChanged();
  }
}

bool CookerTool1Module::CountsBurns() const {
  return _gameManager->Model().Info.SecondaryGoal != SecondaryGoalType::DontBurn;
}

void CookerTool1Module::OnCookerClicked(engine::Renderer* pan) {
  const int index = ToolObjects::IndexOf(_view->SrCookers, pan);
  if (index < 0 || index >= static_cast<int>(_kitchen->Cookers.size())) return;
  BaseCookerModel& slot = *_kitchen->Cookers[index];
  if (slot.Duration <= 0) return;
  // The pan pulses even if the food is still raw or no plate fits, because the serving checks come
  // after. Scales must have been filled by the view's Awake.
  LevelTweens::SelectItem(*_view->SrCookers[index], _view->Scales[index]);
  if (slot.GetIngredient() != _ingredient) return;
  int plate = -1;
  // The lowest matching plate index wins.
  for (size_t p = 0; p < _kitchen->Spots.size(); ++p) {
    if (_kitchen->Spots[p]->LastIngredient() == _linkedIngredient) {
      plate = static_cast<int>(p);
      break;
    }
  }
  // With a burnt time of 5, a tap at 5 or at 0.5 serves the food, and a tap at 6 ends here.
  if (plate < 0 || slot.Duration > slot.BurntDuration) return;
  _gameManager->GetAudioStrategy().PlayClickType();
  VibrationManager::Vibrate(VibrationType::Pop);
  slot.RemoveFood();
  // A plate without a picture still receives the ingredient below.
  if (plate < static_cast<int>(_view->PlateFoods.size())) ToolObjects::SetActive(_view->PlateFoods[plate], true);
  _kitchen->Spots[plate]->Add(_ingredient);
  _gameManager->FireCollectIngredient(_ingredient, plate);
}

void CookerTool1Module::RemoveBurntMeatFromPan(engine::Renderer* pan) {
  const int index = ToolObjects::IndexOf(_view->SrCookers, pan);
  if (index < 0 || index >= static_cast<int>(_kitchen->Cookers.size())) return;
  BaseCookerModel& slot = *_kitchen->Cookers[index];
  // The opposite of the test in OnCookerClicked, so a slot can be served or thrown away at a given
  // moment, but not both.
  if (slot.Duration > 0 || slot.IsEmpty()) return;
  // Announced while the slot still holds the burnt food, which is removed only afterwards.
  _gameManager->FireRecycleItem(_view->SrCookers[index]->GetGameObject());
  slot.Duration = 0;
  // Lets the bell ring again for the next food in this pan.
  slot.IsReady = false;
  slot.RemoveFood();
}

void CookerTool1Module::OnSpotClear(int index, KitchenType kitchen) {
  // Plate indices count within one station, so a clear at another kitchen must not hide the
  // picture with the same index here.
  if (kitchen != _view->Kitchen()) return;
  if (index >= 0 && index < static_cast<int>(_view->PlateFoods.size()))
    ToolObjects::SetActive(_view->PlateFoods[index], false);
}

void CookerTool1Module::Dispose() {
  _uiLinkManager->Unlink(_view->ToolType);
  _uiLinkManager->UnlinkComponentList(UILinkKey::CookerView, _view);
  for (const auto& [kitchen, key] : ToolLinks::kCookedKeys) UnlinkComponents(kitchen, key);
  // The slot count tells which pans were registered, so this loop must run before Clear empties
  // the list.
  for (size_t i = 0; i < _kitchen->Cookers.size(); ++i) {
    _inputManager->UnregisterDoubleClick(_view->SrCookers[i]);
    _inputManager->Unregister(_view->SrCookers[i]);
  }
  CookerSlots::Clear(*_kitchen, _view->SrCookers, _view->CookerTimers);
  _gameManager->SPOT_CLEAR.Remove({this, &CookerTool1Module::OnSpotClear});
  _timer->FIXED_TICK.Remove({this, &CookerTool1Module::OnFIXED_TICK});
}

}  // namespace game
