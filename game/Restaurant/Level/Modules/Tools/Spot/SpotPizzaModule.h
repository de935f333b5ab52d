#pragma once
// The plates of a pizza station. A plate holding dough and at least one
// topping sends the whole pizza into the first empty oven on a tap: the
// oven's slot takes the plate's ingredients from the top down (its
// countdown starts at F + B) and the plate is emptied (SPOT_CLEAR). With
// every oven busy, or only dough on the plate, a tap does nothing at all.
// No double tap and no helping hand: the ovens serve.
//
// Injected: GameManager, InputManager, ShopManager, UILinkManager. Main
// thread only.
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/IObserver.h"
#include "Restaurant/Level/Modules/Tools/KitchenToolModule.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotPizzaView.h"
#include "engine/Math/Vector3.h"

namespace engine {
class Renderer;
}

namespace game {

class EffectManager;
class GameManager;
class InputManager;
class ShopManager;
class UILinkManager;

class SpotPizzaModule : public KitchenToolModule<SpotPizzaView>, public IObserver {
 public:
  SpotPizzaModule(Kitchen& kitchen, SpotPizzaView* view) : KitchenToolModule(kitchen, view) {}

  void Initialize() override;
  void Dispose() override;

  void TryToSendCooker(engine::Renderer* plate);
  void OnObjectChanged(Observable* plate) override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  ShopManager* _shopManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  EffectManager* _effectManager = nullptr;

 private:
  std::vector<engine::Vector3> _startPositions;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SpotPizzaModule, "Game.Modules.Tools.SpotPizzaModule")
