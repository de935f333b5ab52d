#pragma once
// The coins that drop on a served order (world space), in the current map's
// coin material. It neither starts the view nor times it: it ends when the
// view raises COMPLETE (its template's timed events do) or when it is
// cleared. Injected: the map progress (ICurrentCoinsProvider).
#include <vector>

#include "Main/Managers/EffectManager/EffectAction.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace game {

class DropCoinsEffect;

class CoinsDropOrderAction : public EffectAction {
 public:
  explicit CoinsDropOrderAction(std::vector<engine::Vector3> positions);

  void Dispose() override;

  DropCoinsEffect* Effect() const { return _effect.Get(); }

 protected:
  PD_INJECT(EffectAction, &CoinsDropOrderAction::_mapManager)

  bool Do() override;

  ICurrentCoinsProvider* _mapManager = nullptr;

 private:
  std::vector<engine::Vector3> _positions;
  engine::WeakRef<DropCoinsEffect> _effect;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CoinsDropOrderAction, "Game.Managers.CoinsDropOrderAction")
