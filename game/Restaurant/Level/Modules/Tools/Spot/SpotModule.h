#pragma once
// A station's plates. The module makes one plate model per plate of the
// shop amount and hangs them into the Kitchen, where the other tools stack
// ingredients on them. A tap serves a plate to the most urgent order it
// completes (SPOT_CLEAR, then GIVE_DISH, then the order's dish is done); a
// double tap on a plate that serves nobody throws its contents away; the
// helping hand can ask a plate to serve itself. Every change of a plate
// drops its dish group back into place.
//
// Injected: GameManager, InputManager, ShopManager, UILinkManager. Main
// thread only.
#include <span>
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Main/Core/IObserver.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Restaurant/Level/Modules/Tools/KitchenToolModule.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotView.h"
#include "engine/Math/Vector3.h"

namespace engine {
class Renderer;
}

namespace game {

class GameManager;
class InputManager;
class ShopManager;
class UILinkManager;

class SpotModule : public KitchenToolModule<SpotView>, public IObserver {
 public:
  SpotModule(Kitchen& kitchen, SpotView* view) : KitchenToolModule(kitchen, view) {}

  void Initialize() override;
  void Dispose() override;

  void OnSpotClicked(engine::Renderer* plate);
  void OnSpotDoubleClicked(engine::Renderer* plate);
  // True when the plate was served.
  bool TryToFinishOrder(engine::Renderer* plate);
  void OnAutoCompleteDish(KitchenType kitchenType, int index);
  void OnObjectChanged(Observable* plate) override;
  void LinkComponents(KitchenType kitchenType, UILinkKey key);
  void UnlinkComponents(KitchenType kitchenType, UILinkKey key);

 protected:
  void CollectInjectFields(Inject& inject) const override;
  // The events of a served plate, already emptied: SPOT_CLEAR, then GIVE_DISH.
  virtual void RaiseServed(int index, std::span<const Ingredient> dish);
  // After plate i was served or thrown away.
  virtual void OnEmptied(int index) { (void)index; }

  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  ShopManager* _shopManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;

 private:
  std::vector<engine::Vector3> _startPositions;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SpotModule, "Game.Modules.Tools.SpotModule")
