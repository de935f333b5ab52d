#pragma once
// A station's raw-food stock. Every tap clicks, vibrates and pulses the
// stock; when a pan of the station is empty (also one whose taken food's
// countdown still runs) the first such pan gets the raw item and starts
// cooking it from the beginning. The stock prices its dish and binds the
// pans' food views to the pans' slots, so it starts after the pans.
//
// Injected: GameManager, InputManager, ShopManager, UILinkManager,
// EffectManager (the instant cook's effect at the pan). Main
// thread only.
#include "Main/Core/Inject.h"
#include "Restaurant/Level/Modules/Tools/KitchenToolModule.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1View.h"

namespace engine {
class Renderer;
}

namespace game {

class EffectManager;
class GameManager;
class InputManager;
class ShopManager;
class UILinkManager;

class RawMainFoodLogic1Module : public KitchenToolModule<RawMainFoodLogic1View> {
 public:
  RawMainFoodLogic1Module(Kitchen& kitchen, RawMainFoodLogic1View* view) : KitchenToolModule(kitchen, view) {}

  void Initialize() override;
  void Dispose() override;
  void OnFoodClicked(engine::Renderer* sprite);

 protected:
  void CollectInjectFields(Inject& inject) const override;

  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  ShopManager* _shopManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  EffectManager* _effectManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RawMainFoodLogic1Module, "Game.Modules.Tools.RawMainFoodLogic1Module")
