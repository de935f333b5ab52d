#pragma once
// A chosen booster's icon ("Currency/<booster>") flying along the boosters
// path to its seat and resting there for the whole level:
//
//   _effectManager->FireBoosterFlyEffect(BoosterType::DoubleCoins, path, 1.0f, index / 10.0f);
//
// Nothing ends it but a game-state change (its own handler raises the view's
// COMPLETE) or the effects module's clearing (which comes first and ends it
// without COMPLETE). Injected: SpriteManager, GameStateManager.
#include <vector>

#include "Main/Core/GameState.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/EffectManager/EffectAction.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace game {

class BoosterFlyEffect;

class BoosterFlyAction : public EffectAction {
 public:
  static constexpr const char* kPath = "Currency/{0}";

  BoosterFlyAction(BoosterType type, std::vector<engine::Vector3> positions, float time, float delay);

  void Dispose() override;

  BoosterFlyEffect* Effect() const { return _effect.Get(); }
  BoosterType Type() const { return _type; }
  const std::vector<engine::Vector3>& Path() const { return _positions; }
  float Time() const { return _time; }
  float Delay() const { return _delay; }

 protected:
  PD_INJECT(EffectAction, &BoosterFlyAction::_spriteManager, &BoosterFlyAction::_gameStateManager)

  bool Do() override;
  // The view from its template (null when it cannot be made).
  virtual BoosterFlyEffect* CreateEffect();

  SpriteManager* _spriteManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  BoosterType _type;

 private:
  void OnChangeState(GameState* state);

  std::vector<engine::Vector3> _positions;
  float _time;
  float _delay;
  engine::WeakRef<BoosterFlyEffect> _effect;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterFlyAction, "Game.Managers.BoosterFlyAction")
