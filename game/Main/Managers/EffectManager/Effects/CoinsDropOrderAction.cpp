/*
 * Places a coin-drop view at an order and picks its material from the current map. Do subscribes
 * to the view's COMPLETE and schedules nothing itself; Dispose releases the view.
 */
#include "Main/Managers/EffectManager/Effects/CoinsDropOrderAction.h"

#include <exception>
#include <utility>

#include "Main/Managers/EffectManager/Effects/DropCoinsEffect.h"

namespace game {

CoinsDropOrderAction::CoinsDropOrderAction(std::vector<engine::Vector3> positions)
    : _positions(std::move(positions)) {}

bool CoinsDropOrderAction::Do() {
  DropCoinsEffect* view = CreateTransformEffect<DropCoinsEffect>();
  if (view == nullptr) {
    OnAnimationCompleted();
    return false;
  }
  _effect = view;
  view->COMPLETE.Add({this, &EffectAction::OnAnimationCompleted});
  if (!_positions.empty()) view->SetPosition(_positions.front());
  view->SetPath(_positions);
  // The default also stands when no map manager was injected. GetCurrentCoinsType may throw, and
  // catching it here lets the drop still play.
  EntityType coins = EntityType::CoinsUSA;
  if (_mapManager != nullptr) {
    try {
      coins = _mapManager->GetCurrentCoinsType();
    } catch (const std::exception&) {
      coins = EntityType::CoinsUSA;  // a map without coins drops the first material
    }
  }
  view->SetMaterials(coins);
  return false;
}

void CoinsDropOrderAction::Dispose() {
  ReleaseCompletingView(_effect.Get());
  _effect = nullptr;
  EffectAction::Dispose();
}

}  // namespace game
