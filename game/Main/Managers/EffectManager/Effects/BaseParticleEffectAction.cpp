/*
 * Runs one particle view from creation to release. Do places the view, reparents it, starts it and
 * arms the timed end; OnPostTick drives that timer, and Dispose undoes the subscription and the
 * reparenting.
 */
#include "Main/Managers/EffectManager/Effects/BaseParticleEffectAction.h"

#include <utility>

#include "engine/Scene/Transform.h"

namespace game {

BaseParticleEffectAction::BaseParticleEffectAction(std::vector<engine::Vector3> positions,
                                                   engine::Transform* parent, Arguments args)
    : _positions(std::move(positions)), _parent(parent), _args(std::move(args)) {}

bool BaseParticleEffectAction::Do() {
  BaseParticleEffectView* view = CreateView();
  if (view == nullptr) {
    OnAnimationCompleted();
    return false;
  }
  _view = view;
  view->COMPLETE.Add({this, &EffectAction::OnAnimationCompleted});
  if (!_positions.empty()) view->SetPosition(_positions.front());
  engine::Transform* transform = view->GetTransform();
  _oldParent = transform->Parent();
  // The old parent is read before this, since Dispose needs it to put the view back.
  if (engine::Transform* parent = _parent.Get()) transform->SetParent(parent, true);
  if (IsUI()) view->SetPath(_positions);
  // The path is set before Init so that a UI view can use it there, and TimeToEnd is read after
  // Init because Init computes it.
  view->Init(_args);
  if (view->TimeToEnd() > 0.0f)
    _timerDelayer.DelayAction(view->TimeToEnd(), [this] { OnAnimationCompleted(); });
  if (_timer != nullptr) {
    _timer->POST_TICK.Add({this, &BaseParticleEffectAction::OnPostTick});
    _subscribed = true;
  }
  return false;
}

void BaseParticleEffectAction::OnPostTick() {
  _timerDelayer.Tick();
}

void BaseParticleEffectAction::Dispose() {
  if (_subscribed && _timer != nullptr)
    _timer->POST_TICK.Remove({this, &BaseParticleEffectAction::OnPostTick});
  _subscribed = false;
  _timerDelayer.Dispose();
  // The reference is weak, so a view destroyed in the meantime is skipped.
  if (BaseParticleEffectView* view = _view.Get()) {
    view->GetTransform()->SetParent(_oldParent.Get(), true);
    ReleaseCompletingView(view);
  }
  _view = nullptr;
  EffectAction::Dispose();
}

}  // namespace game
