#pragma once
// The juice machine that fills every glass at once. The machine runs from
// the level's start; when it finishes, every glass up to the shop amount
// shows (the ones that were hidden shake in) and the ready bell rings. A tap
// on a full glass, or on the machine (its first full glass), hands the drink
// to the most urgent order that wants it and hides the glass; a serve
// restarts the machine only once it has finished. The machine's countdown
// moves at every running fixed step, untouched by the time scale.
//
// Injected: GameManager, InputManager, Timer, ShopManager, AudioManager,
// UILinkManager. Main thread only.
#include <memory>

#include "Main/Config/Ingredient.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1View.h"
#include "Restaurant/Level/Modules/Tools/KitchenToolModule.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AudioManager;
class DrinkMakerModel;
class GameManager;
class InputManager;
class ShopManager;
class Timer;
class UILinkManager;

class DrinkMakerLogic1Module : public KitchenToolModule<DrinkMakerLogic1View> {
 public:
  DrinkMakerLogic1Module(Kitchen& kitchen, DrinkMakerLogic1View* view);

  void Initialize() override;
  void Dispose() override;

  void OnStartBarEnded();
  void OnFIXED_TICK();
  void OnPaused(bool isPaused);
  void OnJuiceClicked(engine::Renderer* glass);
  void OnMachineClicked(engine::Renderer* machine);
  void OnAutoCompleteDish(KitchenType kitchenType, int index);
  void LinkComponents(KitchenType kitchenType, UILinkKey key);
  void UnlinkComponents(KitchenType kitchenType, UILinkKey key);

  DrinkMakerModel* Machine() const { return _drinkMakerModel.get(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  Timer* _timer = nullptr;
  ShopManager* _shopManager = nullptr;
  AudioManager* _audioManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;

 private:
  // The glasses up to the shop amount; none without the shop rows.
  int GlassCount() const;
  float MakeTime() const;
  // Hands glass i's drink to an order; false when nobody takes it.
  bool Serve(int index);

  game::Ingredient _ingredient;
  std::shared_ptr<DrinkMakerModel> _drinkMakerModel;
  bool _hasShopRows = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerLogic1Module, "Game.Modules.Tools.DrinkMakerLogic1Module")
