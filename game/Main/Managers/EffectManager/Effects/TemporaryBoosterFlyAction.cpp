/*
 * Drives a flying booster icon from a model's remaining time. Starting subscribes Tick to the
 * timer, and each tick copies the model's factor into the view that CreateEffect made, until a
 * factor of zero or less hides the icon or its bar for good. Disposal ends the subscription and
 * the view.
 */
#include "Main/Managers/EffectManager/Effects/TemporaryBoosterFlyAction.h"

#include <utility>

#include "Main/Managers/EffectManager/Effects/TemporaryBoosterFlyEffect.h"

namespace game {

TemporaryBoosterFlyAction::TemporaryBoosterFlyAction(ITemporaryModel* model, BoosterType type,
                                                     std::vector<engine::Vector3> positions, float time,
                                                     float delay)
    : BoosterFlyAction(type, std::move(positions), time, delay), _model(model) {}

BoosterType TemporaryBoosterFlyAction::ConstantBooster(BoosterType temporary) {
  switch (temporary) {
    case BoosterType::TemporaryBurnProofer:
      return BoosterType::BurnProofer;
    case BoosterType::TemporaryHelpingHand:
      return BoosterType::HelpingHand;
    case BoosterType::TemporaryEasyCombo:
      return BoosterType::EasyCombo;
    case BoosterType::TemporaryInstantCook:
      return BoosterType::InstantCook;
    default:
      return BoosterType::None;
  }
}

bool TemporaryBoosterFlyAction::Do() {
  // Ticks can arrive before the base has asked for the view; Tick returns early while _effect is
  // empty.
  if (_timer != nullptr) {
    _timer->TICK.Add({this, &TemporaryBoosterFlyAction::Tick});
    _subscribed = true;
  }
  return BoosterFlyAction::Do();
}

BoosterFlyEffect* TemporaryBoosterFlyAction::CreateEffect() {
  TemporaryBoosterFlyEffect* view = CreateRectTransformEffect<TemporaryBoosterFlyEffect>();
  _effect = view;
  return view;
}

void TemporaryBoosterFlyAction::Tick() {
  TemporaryBoosterFlyEffect* view = _effect.Get();
  if (view == nullptr || _hided || _model == nullptr) return;
  const float factor = _model->TemporaryBoosterFactor();
  view->SetProgress(factor);
  if (factor > 0.0f) return;
  _hided = true;
  // The temporary flag is mapped to its permanent one for this test: for TemporaryEasyCombo at
  // factor 0, EasyCombo among the used boosters removes just the bar, otherwise the whole icon
  // goes.
  if (HasFlag(_model->UsedBoosters(), ConstantBooster(_type))) {
    view->HideProgressBar();
  } else {
    view->Hide();
  }
}

void TemporaryBoosterFlyAction::Dispose() {
  TemporaryBoosterFlyEffect* view = _effect.Get();
  BoosterFlyAction::Dispose();
  if (_subscribed && _timer != nullptr) _timer->TICK.Remove({this, &TemporaryBoosterFlyAction::Tick});
  // Cleared so that a second Dispose does not remove the listener again.
  _subscribed = false;
  if (view != nullptr) view->Dispose();
  _effect = nullptr;
}

}  // namespace game
