#pragma once
// Upgraded scene objects at their upgrade's place, and mirrored objects. At
// the start each listed object moves to the world position of the transform
// for the player's level of its upgrade (no such level, or no transform for
// it: it stays where the template put it). Every frame each mirrored object
// shows exactly while its check object is active in the scene (or exactly
// while it is not).
//
// Injected: Timer, ShopManager, GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Restaurant/Level/Modules/Effects/InProgressModuleView.h"

namespace game {

class GameManager;
class ShopManager;
class Timer;

class InProgressModule : public Module<InProgressModuleView> {
 public:
  explicit InProgressModule(InProgressModuleView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(Module<InProgressModuleView>, &InProgressModule::_timer, &InProgressModule::_shopManager,
            &InProgressModule::_gameManager)

 private:
  void OnTICK();

  Timer* _timer = nullptr;
  ShopManager* _shopManager = nullptr;
  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::InProgressModule, "Game.Restaurant.InProgressModule")
