#pragma once
// The reward chest's drop and burst on the map, a step of the map's chest
// sequence (run as a child action, never through FireEffectAdd: a dropped
// request would keep its lock). Touches are locked from the construction to
// the disposal. It ends when the chest burst, or at once on a game-state
// change, and then plays ChestExplosion. Injected: GameStateManager,
// AudioManager.
#include "Main/Core/GameState.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectAction.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "engine/Scene/Object.h"

namespace game {

class GetRewardChestEffect;

class GetRewardChestAction : public EffectAction {
 public:
  explicit GetRewardChestAction(InputManager* inputManager);

  void OnAnimationCompleted() override;
  void Dispose() override;

  GetRewardChestEffect* Effect() const { return _effect.Get(); }

 protected:
  PD_INJECT(EffectAction, &GetRewardChestAction::_gameStateManager, &GetRewardChestAction::_audioManager)

  bool Do() override;

  GameStateManager* _gameStateManager = nullptr;
  AudioManager* _audioManager = nullptr;

 private:
  void OnChangeState(GameState* state);

  InputManager* _inputManager;
  engine::WeakRef<GetRewardChestEffect> _effect;
  bool _locked = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GetRewardChestAction, "Game.Managers.GetRewardChestAction")
