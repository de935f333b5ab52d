/*
 * Turns a tap on the garnish area into one portion on a plate. Initialize sets the price and the
 * area's visibility, then subscribes the handlers; a tap picks a plate, turns on its drawing,
 * changes the plate's model and fires the collect event. Dispose undoes the subscriptions and
 * still reads the view, so the view must outlive it.
 */
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic1Module.h"

#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

GarnishLogic1Module::GarnishLogic1Module(Kitchen& kitchen, GarnishLogic1View* view)
    : GarnishToolModule(kitchen, view), _linkedIngredient(view->LinkedIngredient) {}

void GarnishLogic1Module::Initialize() {
  const bool listed = ToolShop::HasRow(*_shopManager, _view->ToolType, Restaurant(), *_view);
  // The price entry is written even without a shop row, as 0, so a lookup finds a value.
  _gameManager->Model().PricesMap[_view->Ingredient] =
      listed ? _shopManager->GetPrice(_view->ToolType, Restaurant()) : 0;
  if (_view->SrClickableArea != nullptr)
    ToolObjects::SetActive(_view->SrClickableArea->GetGameObject(), listed && Unlocked());
  _gameManager->SPOT_CLEAR.Add({this, &GarnishLogic1Module::OnSpotClear});
  if (_view->SrClickableArea != nullptr) {
    RememberTapScale(*_view->SrClickableArea);
    _inputManager->Register(_view->SrClickableArea, {this, &GarnishLogic1Module::OnFoodClicked});
    _uiLinkManager->Link(_view->ToolType, _view->SrClickableArea);
  }
}

void GarnishLogic1Module::OnFoodClicked(engine::Renderer* sprite) {
  if (sprite != nullptr) Feedback(*sprite);
  // With tops of other, linked, linked this gives 1; once the garnish tops plate 1, the next tap
  // gives 2. A negative index means no plate fits, and the tap then changes no plate.
  const int index =
      FirstPlate([this](const SpotModel& spot) { return spot.LastIngredient() == _linkedIngredient; });
  if (index < 0) return;
  Food(index, true);
  // The plate changes before the event fires, so listeners already see the garnish on it.
  _kitchen->Spots[index]->Add(_ingredient);
  _gameManager->FireCollectIngredient(_ingredient, index);
}

void GarnishLogic1Module::Dispose() {
  _uiLinkManager->Unlink(_view->ToolType);

  _gameManager->SPOT_CLEAR.Remove({this, &GarnishLogic1Module::OnSpotClear});
  if (_view->SrClickableArea != nullptr) {
    LevelTweens::Kill(*_view->SrClickableArea);
    _inputManager->Unregister(_view->SrClickableArea);
  }
}

}  // namespace game
