#pragma once
// The apple's effect and the ice-cream hearts. When the apple is used
// (BOOSTER_SELECTED with Apple, raised before the active boosters HUD refills
// the order), the apple sound plays and AppleTransformEffect shows over the
// timer of the order that gets refilled: the least patience among the orders
// below full patience, the first in the orders' own order on a tie. A fully
// served order switches its seat's heart off. The view sits on the game view.
//
// Injected: GameManager, EffectManager, AudioManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/UI/AppleAndIceCreamEffectsModuleView.h"
#include "Restaurant/Managers/OrderCompleteReason.h"

namespace game {

class AudioManager;
class EffectManager;
class GameManager;
class OrderController;

class AppleAndIceCreamEffectsModule : public Module<AppleAndIceCreamEffectsModuleView> {
 public:
  explicit AppleAndIceCreamEffectsModule(AppleAndIceCreamEffectsModuleView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override;

  // The order the apple refills: null when every order has full patience.
  static OrderController* MostImpatientOrder(const GameManager& gameManager);

 protected:
  PD_INJECT(Module<AppleAndIceCreamEffectsModuleView>, &AppleAndIceCreamEffectsModule::_gameManager,
            &AppleAndIceCreamEffectsModule::_effectManager, &AppleAndIceCreamEffectsModule::_audioManager)

 private:
  void OnBoosterSelected(BoosterType booster);
  void OnOrderComplete(int placeIndex, OrderCompleteReason reason);
  void TryAppleEffect();

  GameManager* _gameManager = nullptr;
  EffectManager* _effectManager = nullptr;
  AudioManager* _audioManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleAndIceCreamEffectsModule, "Game.Restaurant.AppleAndIceCreamEffectsModule")
