/*
 * Puts a garnish on a plate whose top is one of several accepted ingredients. Initialize prices
 * it, sets the area's visibility and subscribes the handlers; each tap then searches the plates,
 * updates the drawing and model of the first match and reports it. Dispose mirrors Initialize and
 * needs the view alive.
 */
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic2Module.h"

#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

// Copying into a set drops duplicates from the template; an empty list matches no plate, so taps
// then add nothing.
GarnishLogic2Module::GarnishLogic2Module(Kitchen& kitchen, GarnishLogic2View* view)
    : GarnishToolModule(kitchen, view),
      _linkedIngredients(view->LinkedIngredients.begin(), view->LinkedIngredients.end()) {}

void GarnishLogic2Module::Initialize() {
  const bool listed = ToolShop::HasRow(*_shopManager, _view->ToolType, Restaurant(), *_view);
  _gameManager->Model().PricesMap[_view->Ingredient] =
      listed ? _shopManager->GetPrice(_view->ToolType, Restaurant()) : 0;
  if (_view->SrClickableArea != nullptr)
    ToolObjects::SetActive(_view->SrClickableArea->GetGameObject(), listed && Unlocked());
  _gameManager->SPOT_CLEAR.Add({this, &GarnishLogic2Module::OnSpotClear});
  if (_view->SrClickableArea != nullptr) {
    RememberTapScale(*_view->SrClickableArea);
    _inputManager->Register(_view->SrClickableArea, {this, &GarnishLogic2Module::OnFoodClicked});
    _uiLinkManager->Link(_view->ToolType, _view->SrClickableArea);
  }
  // Linked even when the view has no tap area, so Dispose unlinks it outside the null check as
  // well.
  _uiLinkManager->LinkComponentList(UILinkKey::GarnishView, _view);
}

void GarnishLogic2Module::OnFoodClicked(engine::Renderer* sprite) {
  if (sprite != nullptr) Feedback(*sprite);
  const int index = FirstPlate([this](const SpotModel& spot) {
    // The Contains test is needed because a sorted insert can leave the linked ingredient on top;
    // without it, the same plate would match again and take a second portion.
    return _linkedIngredients.count(spot.LastIngredient()) > 0 && !spot.Contains(_ingredient);
  });
  if (index < 0) return;
  Food(index, true);
  _kitchen->Spots[index]->Insert(_ingredient);
  _gameManager->FireCollectIngredient(_ingredient, index);
}

void GarnishLogic2Module::Dispose() {
  _uiLinkManager->Unlink(_view->ToolType);
  _uiLinkManager->UnlinkComponentList(UILinkKey::GarnishView, _view);
  _gameManager->SPOT_CLEAR.Remove({this, &GarnishLogic2Module::OnSpotClear});
  if (_view->SrClickableArea != nullptr) {
    // Tweens on the area are killed so none keeps running on it after the module is disposed.
    LevelTweens::Kill(*_view->SrClickableArea);
    _inputManager->Unregister(_view->SrClickableArea);
  }
}

}  // namespace game
