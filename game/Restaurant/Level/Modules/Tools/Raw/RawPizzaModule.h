#pragma once
// The dough stock of a pizza station: a tap lays dough on the first empty
// plate of the station and shows that plate's dough picture; with every
// plate taken the tap only gives its feedback. A cleared plate hides its
// dough. It raises no COLLECT_INGREDIENT.
//
// Injected: GameManager, InputManager, ShopManager, UILinkManager. Main
// thread only.
#include "Main/Core/Inject.h"
#include "Restaurant/Level/Modules/Tools/KitchenToolModule.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawPizzaView.h"

namespace engine {
class Renderer;
}

namespace game {

class GameManager;
class InputManager;
class ShopManager;
class UILinkManager;

class RawPizzaModule : public KitchenToolModule<RawPizzaView> {
 public:
  RawPizzaModule(Kitchen& kitchen, RawPizzaView* view) : KitchenToolModule(kitchen, view) {}

  void Initialize() override;
  void Dispose() override;

  void OnFoodClicked(engine::Renderer* sprite);
  void OnSpotClear(int index, KitchenType kitchen);
  void DisableAllDishes();

 protected:
  void CollectInjectFields(Inject& inject) const override;

  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  ShopManager* _shopManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RawPizzaModule, "Game.Modules.Tools.RawPizzaModule")
