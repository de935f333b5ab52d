#pragma once
// The ovens of a pizza station: each is a cooking slot holding a whole
// pizza (PizzaCookerModel, its ingredients from the top down) with the pan
// timer and the usual countdown (bell once baked, burn-proof floor). A tap
// on a baked pizza hands it straight to the most urgent order that wants
// it; a double tap throws away a pizza no order takes (baking, baked or
// burnt). The helping hand makes the station's ovens serve their first
// servable pizza, whatever plate index it names.
//
// Injected: GameManager, InputManager, GameConfig, Timer, ShopManager,
// AudioManager, UILinkManager. Main thread only.
#include "Main/Core/Inject.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerPizzaView.h"
#include "Restaurant/Level/Modules/Tools/KitchenToolModule.h"

namespace engine {
class Renderer;
}

namespace game {

class AudioManager;
class GameConfig;
class GameManager;
class InputManager;
class ShopManager;
class Timer;
class UILinkManager;

class CookerPizzaModule : public KitchenToolModule<CookerPizzaView> {
 public:
  CookerPizzaModule(Kitchen& kitchen, CookerPizzaView* view) : KitchenToolModule(kitchen, view) {}

  void Initialize() override;
  void Dispose() override;

  void OnCookerClicked(engine::Renderer* pan);
  void OnCookerDoubleClicked(engine::Renderer* pan);
  // True when the oven's pizza was served.
  bool TryToFinishOrder(engine::Renderer* pan);
  void OnAutoCompleteDish(KitchenType kitchenType, int index);
  void RemoveDishFromPan(int index);
  void OnFIXED_TICK();
  void LinkComponents(KitchenType kitchenType, UILinkKey key);
  void UnlinkComponents(KitchenType kitchenType, UILinkKey key);

 protected:
  void CollectInjectFields(Inject& inject) const override;

  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  const GameConfig* _config = nullptr;
  Timer* _timer = nullptr;
  ShopManager* _shopManager = nullptr;
  AudioManager* _audioManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CookerPizzaModule, "Game.Modules.Tools.CookerPizzaModule")
