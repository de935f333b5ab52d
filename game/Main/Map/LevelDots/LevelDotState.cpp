/*
 * Holds what the looks share: a blank start, a null-tolerant show and hide, and the pop-in that
 * derived Enter methods run first.
 */
#include "Main/Map/LevelDots/LevelDotState.h"

#include "Main/Map/LevelDots/LevelDotView.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TransformTweens.h"

namespace game {

LevelDotState::LevelDotState(BaseStateMachine* machine, LevelDotView* view) : BaseState(machine), _view(view) {
  // Runs for each state built, so build them all before entering one, or the look already shown is
  // hidden again.
  for (engine::GameObject* look : {_view->ActiveDot, _view->DisabledDot, _view->SpecialDot, _view->StarsHolder,
                                   _view->OneStar, _view->TwoStars, _view->ThreeStars}) {
    if (engine::Object::IsAlive(look)) look->SetActive(false);
  }
}

void LevelDotState::Show(engine::GameObject* look, bool isShown) {
  if (engine::Object::IsAlive(look)) look->SetActive(isShown);
}

void LevelDotState::Enter() {
  engine::Transform* transform = _view->GetTransform();
  transform->SetLocalScale(_startingScale);
  // With the transform as id, LevelDotView stops the pop-in when it is disabled.
  engine::TransformTweens::Scale(transform, _finalScale, kScalingDuration)
      .SetEase(engine::Ease::OutExpo)
      .SetId(transform);
}

}  // namespace game
