#pragma once
// What the two particle actions share: the view is placed at the first
// position (moved under the given parent, keeping its world position),
// started with the arguments, and the action ends at the view's TimeToEnd or
// when the view raises COMPLETE, whichever comes first. Disposing puts the
// view back under its old parent and into its template's pool. The world
// and the UI forms (ParticleTransformAction, ParticleRectTransformAction)
// differ only in where the view comes from and in that a UI view gets the
// positions as its path. Injected: Timer (its POST_TICK polls the delayer).
#include <vector>

#include "Main/Core/Arguments.h"
#include "Main/Core/Timer.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/Managers/EffectManager/EffectAction.h"
#include "Main/Managers/EffectManager/Effects/BaseParticleEffectView.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace engine {
class Transform;
}

namespace game {

class BaseParticleEffectAction : public EffectAction {
 public:
  BaseParticleEffectAction(std::vector<engine::Vector3> positions, engine::Transform* parent, Arguments args);

  void Dispose() override;

  // Where the effect plays (world or canvas positions, as asked).
  const std::vector<engine::Vector3>& Positions() const { return _positions; }

 protected:
  PD_INJECT(EffectAction, &BaseParticleEffectAction::_timer)

  bool Do() override;
  // The view from its template; null when it cannot be made.
  virtual BaseParticleEffectView* CreateView() = 0;
  virtual bool IsUI() const = 0;

  BaseParticleEffectView* View() const { return _view.Get(); }

  Timer* _timer = nullptr;

 private:
  void OnPostTick();

  engine::WeakRef<BaseParticleEffectView> _view;
  std::vector<engine::Vector3> _positions;
  engine::WeakRef<engine::Transform> _parent;
  engine::WeakRef<engine::Transform> _oldParent;
  Arguments _args;
  TimerDelayer _timerDelayer;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseParticleEffectAction, "Game.Managers.BaseParticleEffectAction")
