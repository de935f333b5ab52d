#pragma once
// A row of pans. The module makes one cooking slot per pan of the shop
// amount (the rest stay hidden), counts the slots down at every running
// fixed step (faster with the time scale; the bell rings once the food is
// cooked; burn-proof slots stop at 0.1 s), and counts burns for the burn
// tutorial unless the level asks not to burn. A tap on cooked food moves it
// onto the first plate whose top is the linked ingredient; a double tap on
// burnt food throws it away.
//
// Injected: GameManager, InputManager, GameConfig, Timer, ShopManager,
// AudioManager, UILinkManager, SessionManager. Main thread only.
#include "Main/Config/Ingredient.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1View.h"
#include "Restaurant/Level/Modules/Tools/KitchenToolModule.h"

namespace engine {
class Renderer;
}

namespace game {

class AudioManager;
class BaseCookerModel;
class GameConfig;
class GameManager;
class InputManager;
class SessionManager;
class ShopManager;
class Timer;
class UILinkManager;

class CookerTool1Module : public KitchenToolModule<CookerTool1View> {
 public:
  CookerTool1Module(Kitchen& kitchen, CookerTool1View* view);

  void Initialize() override;
  void Dispose() override;

  void OnCookerClicked(engine::Renderer* pan);
  void RemoveBurntMeatFromPan(engine::Renderer* pan);
  void OnFIXED_TICK();
  void OnSpotClear(int index, KitchenType kitchen);
  void LinkComponents(KitchenType kitchenType, UILinkKey key);
  void UnlinkComponents(KitchenType kitchenType, UILinkKey key);

 protected:
  // Whether burns count for the burn tutorial.
  virtual bool CountsBurns() const;
  // Right after slot i's countdown moved.
  virtual void OnCountdown(BaseCookerModel& slot, int index) {
    (void)slot;
    (void)index;
  }

  void CollectInjectFields(Inject& inject) const override;

  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  const GameConfig* _config = nullptr;
  Timer* _timer = nullptr;
  ShopManager* _shopManager = nullptr;
  AudioManager* _audioManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  SessionManager* _sessionManager = nullptr;

 private:
  Ingredient _ingredient;
  Ingredient _linkedIngredient;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CookerTool1Module, "Game.Modules.Tools.CookerTool1Module")
