/*
 * Feeds raw food from the stock into the station's pans. Initialize prices the dish, registers the
 * tap and ties each food view to the pan of the same index; OnFoodClicked then only has to add
 * food to a pan in the shared Kitchen. The Cookers must be in the Kitchen before Initialize runs,
 * because the views are bound to them once.
 */
#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1Module.h"

#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/Cooker/MixerCookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

void RawMainFoodLogic1Module::CollectInjectFields(Inject& inject) const {
  KitchenToolModule::CollectInjectFields(inject);
  inject.Fields(&RawMainFoodLogic1Module::_gameManager, &RawMainFoodLogic1Module::_inputManager,
                &RawMainFoodLogic1Module::_shopManager, &RawMainFoodLogic1Module::_uiLinkManager,
                &RawMainFoodLogic1Module::_effectManager);
}

void RawMainFoodLogic1Module::Initialize() {
  GameModel& model = _gameManager->Model();
  const RestaurantType restaurant = model.Info.Type;
  const bool priced = ToolShop::HasRow(*_shopManager, _view->ToolType, restaurant, *_view);
  // An item without a shop row is priced 0 rather than left out of the map.
  model.PricesMap[_view->Ingredient] = priced ? _shopManager->GetPrice(_view->ToolType, restaurant) : 0;
  if (_view->SrClickableArea != nullptr)
    _inputManager->Register(_view->SrClickableArea, {this, &RawMainFoodLogic1Module::OnFoodClicked});
  // The food pictures follow the level of ItemUpgradeType, while the price comes from ToolType;
  // the two may be different items.
  const int level = _shopManager->GetLevel(_view->ItemUpgradeType, model.Info);
  for (size_t i = 0; i < _view->Foods.size(); ++i) {
    BaseCookerFoodView* food = _view->Foods[i];
    if (food == nullptr) continue;
    food->SetLevel(level);
    if (auto* mixer = dynamic_cast<MixerCookerFoodView*>(food)) mixer->ApplyShadows();
    // A view with no pan gets a null model: with 3 views and 2 pans, the view at index 2 is
    // unbound.
    food->SetModel(i < _kitchen->Cookers.size() ? _kitchen->Cookers[i] : nullptr);
  }
  if (_view->SrClickableArea != nullptr) _uiLinkManager->Link(_view->ToolType, _view->SrClickableArea);
}

void RawMainFoodLogic1Module::OnFoodClicked(engine::Renderer* /*sprite*/) {
  int slot = -1;
  for (size_t i = 0; i < _kitchen->Cookers.size(); ++i) {
    // The lowest empty index wins, so with pan 0 busy and pans 1 and 2 empty the food goes to pan
    // 1.
    if (_kitchen->Cookers[i]->IsEmpty()) {
      slot = static_cast<int>(i);
      break;
    }
  }
  AudioStrategy& audio = _gameManager->GetAudioStrategy();
  audio.PlayClickType();
  VibrationManager::Vibrate(VibrationType::Pop);
  if (_view->SrClickableArea != nullptr) LevelTweens::SelectItem(*_view->SrClickableArea, 1.0f);
  // With no empty pan the tap ends after its feedback, and no frying sound or event follows.
  if (slot < 0) return;
  if (_effectManager != nullptr) _effectManager->FireInstantCookEffect(_view->Kitchen(), slot);
  audio.PlayFryingCooker(_view->Kitchen());
  _gameManager->FireAddRawIngredient();
  // The food goes in last, so the pan is still empty while the effect and the raw-ingredient event
  // run.
  _kitchen->Cookers[slot]->AddFood(_view->Ingredient);
}

void RawMainFoodLogic1Module::Dispose() {
  _uiLinkManager->Unlink(_view->ToolType);
  if (_view->SrClickableArea != nullptr) {
    LevelTweens::Kill(*_view->SrClickableArea);
    _inputManager->Unregister(_view->SrClickableArea);
  }
  // Unbinds the views from the pans' models, which belong to the Kitchen and not to this stock.
  for (BaseCookerFoodView* food : _view->Foods)
    if (food != nullptr) food->SetModel(nullptr);
}

}  // namespace game
