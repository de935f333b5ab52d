/*
 * Drives a bar view in two steps: first put it at a level and give it a filled model with the move
 * still held back, then after a delay set the flag and announce the change. The model is kept in
 * _model between the two, so the preparation has to come before the delayed routine.
 */
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressTester.h"

#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressView.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void FoodTruckProgressTester::OnComponentEnabled() {
  PrepareTest();
  StartRoutine(AnimateLater());
}

engine::Routine FoodTruckProgressTester::AnimateLater() {
  co_yield engine::Wait::Seconds(kDelay);
  ApplyAnimation();
}

void FoodTruckProgressTester::PrepareTest() {
  switch (_state) {
    case State::Win:
      SetTestModel(2, 2, 3, FoodTruckAnimationState::LevelUpAnimation);
      break;
    case State::Lose:
      SetTestModel(4, 4, 1, FoodTruckAnimationState::LevelFallAnimation);
      break;
    case State::Static:
      // The target of 1 has no effect here, as the view starts no move for Static; the bar stays
      // at 4 after the delay too.
      SetTestModel(4, 4, 1, FoodTruckAnimationState::Static);
      break;
  }
}

void FoodTruckProgressTester::SetTestModel(int atLevel, int fromLevel, int toLevel,
                                           FoodTruckAnimationState state) {
  if (!engine::Object::IsAlive(_view)) return;
  _view->ChangeCurrentLevelImmediatly(atLevel);
  // The real bar with ready pictures: the sprites are the template's own.
  _model = std::make_shared<FoodTruckProgressModel>();
  _model->CurrentDot = AsyncSprite::FromLoaded(_current);
  _model->LockedDot = AsyncSprite::FromLoaded(_locked);
  _model->CompletedDot = AsyncSprite::FromLoaded(_completed);
  _model->SetFromLevel(fromLevel);
  _model->SetToLevel(toLevel);
  _model->State = state;
  // Handed over last, with levels, state and sprites filled in; IsTimeToAnimate is still false, so
  // the bar is only drawn at fromLevel.
  _view->SetModel(_model);
}

void FoodTruckProgressTester::ApplyAnimation() {
  // There is no model if no preparation has yet found a live view.
  if (!_model) return;
  _model->IsTimeToAnimate = true;
  _model->SetChanged();
}

void FoodTruckProgressTester::DeclareFields(engine::FieldList& f) {
  f.Add("_state", &FoodTruckProgressTester::_state);
  f.Add("_view", &FoodTruckProgressTester::_view);
  f.Add("_current", &FoodTruckProgressTester::_current);
  f.Add("_locked", &FoodTruckProgressTester::_locked);
  f.Add("_completed", &FoodTruckProgressTester::_completed);
}

}  // namespace game

PD_COMPONENT(game::FoodTruckProgressTester, "FoodTruckProgressTester")
