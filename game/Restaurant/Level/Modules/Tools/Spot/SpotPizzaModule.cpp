/*
 * Moves a raw pizza from a plate into an oven of the same kitchen. A tap looks for a free oven and
 * checks the plate before changing anything, then copies the ingredients over, empties the plate
 * and raises the clear event. Cookers and Spots belong to the shared Kitchen; this module creates
 * and clears the Spots but only fills Cookers. Plate models report their changes back here, which
 * puts the dish group in place.
 */
#include "Restaurant/Level/Modules/Tools/Spot/SpotPizzaModule.h"


#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotRow.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void SpotPizzaModule::CollectInjectFields(Inject& inject) const {
  KitchenToolModule::CollectInjectFields(inject);
  // The effect manager is the one that may stay null; the others are used unchecked.
  inject.Fields(&SpotPizzaModule::_gameManager, &SpotPizzaModule::_inputManager, &SpotPizzaModule::_shopManager,
                &SpotPizzaModule::_uiLinkManager, &SpotPizzaModule::_effectManager);
}

void SpotPizzaModule::Initialize() {
  const int amount = SpotRow::Create(*_kitchen, *_view, _view->Kitchen(), _view->ToolType, _view->SrPlates,
                                     _view->GoDishes, _gameManager->Model().Info.Type, *_shopManager, this,
                                     _startPositions);
  // Plates past the amount are hidden and get no handler.
  for (int i = 0; i < amount; ++i)
    _inputManager->Register(_view->SrPlates[i], {this, &SpotPizzaModule::TryToSendCooker});
  if (!_view->SrPlates.empty()) _uiLinkManager->Link(_view->ToolType, _view->SrPlates[0]);
}

void SpotPizzaModule::TryToSendCooker(engine::Renderer* plate) {
  // The lowest free index wins: with oven 0 busy and ovens 1 and 2 empty, oven is 1. It stays -1
  // when none is free.
  int oven = -1;
  for (size_t o = 0; o < _kitchen->Cookers.size(); ++o) {
    if (_kitchen->Cookers[o]->IsEmpty()) {
      oven = static_cast<int>(o);
      break;
    }
  }
  const int index = ToolObjects::IndexOf(_view->SrPlates, plate);
  // All checks come before the click sound, vibration and tween, so a refused tap gives no
  // feedback.
  if (oven < 0 || index < 0 || index >= static_cast<int>(_kitchen->Spots.size())) return;
  SpotModel& spot = *_kitchen->Spots[index];
  // Dough alone is no pizza yet.
  if (spot.Dish().Count() < 2) return;
  AudioStrategy& audio = _gameManager->GetAudioStrategy();
  audio.PlayClickType();
  VibrationManager::Vibrate(VibrationType::Pop);
  LevelTweens::SelectItem(*_view->SrPlates[index], 1.0f);
  BaseCookerModel& slot = *_kitchen->Cookers[oven];
  // The oven is filled before the instant-cook effect is raised for it, and the plate is emptied
  // only once its ingredients have been handed over.
  for (Ingredient ingredient : spot.Dish().ToArray()) slot.AddFood(ingredient);
  if (_effectManager != nullptr) _effectManager->FireInstantCookEffect(_view->Kitchen(), oven);
  spot.RemoveAll();
  _gameManager->FireSpotClear(index, _view->Kitchen());
  audio.PlayFryingCooker(_view->Kitchen());
}

// Spots, GoDishes and the start positions share index i, so the model's place in the row picks the
// group to move.
void SpotPizzaModule::OnObjectChanged(Observable* plate) {
  for (size_t i = 0; i < _kitchen->Spots.size(); ++i) {
    if (_kitchen->Spots[i].get() == plate) {
      LevelTweens::PutInSpot(*_view->GoDishes[i]->GetTransform(), _startPositions[i]);
      return;
    }
  }
}

// Unregisters while Spots still has its size, because SpotRow::Clear empties it.
void SpotPizzaModule::Dispose() {
  _uiLinkManager->Unlink(_view->ToolType);
  for (size_t i = 0; i < _kitchen->Spots.size(); ++i) _inputManager->Unregister(_view->SrPlates[i]);
  SpotRow::Clear(*_kitchen, _view->SrPlates, _view->GoDishes, this);
}

}  // namespace game
