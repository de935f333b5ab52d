/*
 * Lays dough on the station's plates and keeps the dough pictures in step with them. A tap looks
 * for an empty plate in the shared Kitchen, shows the picture of the same index and adds the
 * ingredient; the SPOT_CLEAR event later hides that picture. The plate's contents decide whether
 * it is free, not the picture.
 */
#include "Restaurant/Level/Modules/Tools/Raw/RawPizzaModule.h"

#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"

namespace game {

void RawPizzaModule::CollectInjectFields(Inject& inject) const {
  KitchenToolModule::CollectInjectFields(inject);
  inject.Fields(&RawPizzaModule::_gameManager, &RawPizzaModule::_inputManager, &RawPizzaModule::_shopManager,
                &RawPizzaModule::_uiLinkManager);
}

void RawPizzaModule::Initialize() {
  GameModel& model = _gameManager->Model();
  const RestaurantType restaurant = model.Info.Type;
  const bool priced = ToolShop::HasRow(*_shopManager, _view->ToolType, restaurant, *_view);
  // An item without a shop row is priced 0 rather than left out of the map.
  model.PricesMap[_view->Ingredient] = priced ? _shopManager->GetPrice(_view->ToolType, restaurant) : 0;
  if (_view->SrClickableArea != nullptr)
    _inputManager->Register(_view->SrClickableArea, {this, &RawPizzaModule::OnFoodClicked});
  // The template may leave pictures active, so all are hidden to match plates that hold no dough
  // yet.
  DisableAllDishes();
  _gameManager->SPOT_CLEAR.Add({this, &RawPizzaModule::OnSpotClear});
  if (_view->SrClickableArea != nullptr) _uiLinkManager->Link(_view->ToolType, _view->SrClickableArea);
}

void RawPizzaModule::OnFoodClicked(engine::Renderer* /*sprite*/) {
  int plate = -1;
  for (size_t p = 0; p < _kitchen->Spots.size(); ++p) {
    // A plate counts as empty when it has no last ingredient; the first such index is taken.
    if (_kitchen->Spots[p]->LastIngredient() == Ingredient::None) {
      plate = static_cast<int>(p);
      break;
    }
  }
  _gameManager->GetAudioStrategy().PlayClickType();
  VibrationManager::Vibrate(VibrationType::Pop);
  if (_view->SrClickableArea != nullptr) LevelTweens::SelectItem(*_view->SrClickableArea, 1.0f);
  if (plate < 0) return;
  // A plate without a picture still gets its dough: with 3 plates and 2 pictures, plate 2 is
  // filled but nothing is shown for it.
  if (plate < static_cast<int>(_view->GoDishes.size())) ToolObjects::SetActive(_view->GoDishes[plate], true);
  _kitchen->Spots[plate]->Add(_view->Ingredient);
}

void RawPizzaModule::OnSpotClear(int index, KitchenType kitchen) {
  // The event carries the station it happened at, and plate indices repeat between stations, so
  // another kitchen's plate 0 must not hide the dough here. The range check covers plates without
  // a picture.
  if (kitchen != _view->Kitchen() || index < 0 || index >= static_cast<int>(_view->GoDishes.size())) return;
  ToolObjects::SetActive(_view->GoDishes[index], false);
}

void RawPizzaModule::DisableAllDishes() {
  for (engine::GameObject* dough : _view->GoDishes) ToolObjects::SetActive(dough, false);
}

void RawPizzaModule::Dispose() {
  _uiLinkManager->Unlink(_view->ToolType);
  if (_view->SrClickableArea != nullptr) {
    // The pulse is stopped before the tap area is released, so no tween outlives the module on it.
    LevelTweens::Kill(*_view->SrClickableArea);
    _inputManager->Unregister(_view->SrClickableArea);
  }
  DisableAllDishes();
  _gameManager->SPOT_CLEAR.Remove({this, &RawPizzaModule::OnSpotClear});
}

}  // namespace game
