#pragma once
// The module of a game state that runs the effect actions: every
// EFFECT_ADDED action is kept and run through the ActionManager (two in one
// frame run side by side; there is no queue) until it ends. KILL_ALL_EFFECTS,
// every game-state change and the module's disposal clear them all: each is
// disposed with no COMPLETE and no COMPLETE_ACTION. Its list is the effect
// service's Effects while it is the latest module.
//
//   AddModule<EffectsModule, EffectsView>(GetGameView());   // by the lobby, world-map and level states
//
// Injected: EffectManager, ActionManager, GameStateManager.
#include <memory>
#include <vector>

#include "Main/Core/ActionManager.h"
#include "Main/Core/GameState.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/EffectManager/EffectAction.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/EffectsView.h"

namespace game {

class EffectsModule : public Module<EffectsView> {
 public:
  explicit EffectsModule(EffectsView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override;
  void ClearAllEffects();

  // The running actions, in start order.
  const std::vector<std::shared_ptr<EffectAction>>& Actions() const { return *_effectActions; }

 protected:
  PD_INJECT(Module<EffectsView>, &EffectsModule::_effectManager, &EffectsModule::_actionManager,
            &EffectsModule::_gameStateManager)

  EffectManager* _effectManager = nullptr;
  ActionManager* _actionManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;

 private:
  void OnEffectAdded(std::shared_ptr<EffectAction> action);
  void OnActionComplete(EffectAction* action);
  void OnChangeState(GameState* state);

  std::shared_ptr<std::vector<std::shared_ptr<EffectAction>>> _effectActions =
      std::make_shared<std::vector<std::shared_ptr<EffectAction>>>();
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EffectsModule, "Game.Managers.EffectsModule")
