#pragma once
// The icon of a temporary booster: a booster icon whose bar shows, every
// frame, the share of the temporary time left. When the time is over the
// icon hides (or only its bar, when the permanent booster of the same kind is
// in use too, so its icon stays), once. Injected: Timer.
#include <vector>

#include "Main/Core/Timer.h"
#include "Main/Managers/BoosterManager/ITemporaryModel.h"
#include "Main/Managers/EffectManager/Effects/BoosterFlyAction.h"
#include "engine/Scene/Object.h"

namespace game {

class TemporaryBoosterFlyEffect;

class TemporaryBoosterFlyAction : public BoosterFlyAction {
 public:
  TemporaryBoosterFlyAction(ITemporaryModel* model, BoosterType type, std::vector<engine::Vector3> positions,
                            float time, float delay);

  void Dispose() override;

  // The permanent booster a temporary one stands for; None for any other type.
  static BoosterType ConstantBooster(BoosterType temporary);

 protected:
  PD_INJECT(BoosterFlyAction, &TemporaryBoosterFlyAction::_timer)

  bool Do() override;
  BoosterFlyEffect* CreateEffect() override;

  Timer* _timer = nullptr;

 private:
  void Tick();

  engine::WeakRef<TemporaryBoosterFlyEffect> _effect;
  ITemporaryModel* _model;
  bool _hided = false;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TemporaryBoosterFlyAction, "Game.Managers.TemporaryBoosterFlyAction")
