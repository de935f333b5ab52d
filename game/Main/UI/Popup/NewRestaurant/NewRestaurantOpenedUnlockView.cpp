/*
 * Opens the lock with tweens that are all started at once and spaced by their delays, not chained
 * by callbacks. Awake records the resting positions, from which both the reset and the movement
 * targets are measured, so it has to run before either. The tweens share this view's id, which
 * lets a replay or a disable kill them and put the lock back.
 */
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedUnlockView.h"

#include "engine/Animation/EventMethods.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

void NewRestaurantOpenedUnlockView::DeclareFields(engine::FieldList& f) {
  f.Add("_unlockTopImage", &NewRestaurantOpenedUnlockView::_unlockTopImage);
  f.Add("_unlockBottomImage", &NewRestaurantOpenedUnlockView::_unlockBottomImage);
  f.Add("_unlockBottomCanvasGroup", &NewRestaurantOpenedUnlockView::_unlockBottomCanvasGroup);
  f.Add("_effect", &NewRestaurantOpenedUnlockView::_effect);
}

void NewRestaurantOpenedUnlockView::RegisterEventMethods() {
  // The static's initializer runs once, so repeated calls register nothing more.
  static const bool registered = [] {
    engine::EventMethods::Register<NewRestaurantOpenedUnlockView>(
        "PlayAnimationUnlock", &NewRestaurantOpenedUnlockView::PlayAnimationUnlock);
    return true;
  }();
  (void)registered;
}

void NewRestaurantOpenedUnlockView::Awake() {
  if (_unlockTopImage != nullptr) _topPosition = _unlockTopImage->LocalPosition();
  if (_unlockBottomImage != nullptr) _bottomPosition = _unlockBottomImage->LocalPosition();
}

void NewRestaurantOpenedUnlockView::OnComponentDisabled() {
  // Killed before the reset, or a running tween could write over the restored values at its next
  // step.
  engine::Tweens::Kill(engine::TweenId(this));
  ResetLock();
}

void NewRestaurantOpenedUnlockView::ResetLock() {
  if (_unlockBottomCanvasGroup != nullptr) _unlockBottomCanvasGroup->SetAlpha(1.0f);
  if (_unlockTopImage != nullptr) {
    _unlockTopImage->SetLocalScale(engine::Vector3::One());
    _unlockTopImage->SetLocalPosition(_topPosition);
    _unlockTopImage->SetLocalEulerAngles({});
  }
  if (_unlockBottomImage != nullptr) {
    _unlockBottomImage->SetLocalScale(engine::Vector3::One());
    _unlockBottomImage->SetLocalPosition(_bottomPosition);
    _unlockBottomImage->SetLocalEulerAngles({});
  }
}

void NewRestaurantOpenedUnlockView::PlayAnimationUnlock() {
  // A replay in mid-run starts again from the resting pose instead of from wherever the halves
  // were.
  engine::Tweens::Kill(engine::TweenId(this));
  ResetLock();
  const engine::TweenId id(this);
  const engine::Vector3 tilt(0.0f, 0.0f, 25.0f);
  if (_unlockTopImage != nullptr) {
    // Two Yoyo loops go 25 units down and back up, so the top half ends at its resting height
    // before it tilts.
    engine::TransformTweens::LocalMoveY(_unlockTopImage, _topPosition.y - kMoveElement, kDuration)
        .SetDelay(kDelayPlay)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetId(id);
    engine::GameObject* effect = _effect;
    // The tilt runs from 0.85 to 1.1 s, so the effect comes on just as the bottom half starts its
    // second drop.
    engine::TransformTweens::LocalRotate(_unlockTopImage, tilt, kDuration)
        .SetDelay(0.85f)
        .OnComplete([effect] {
          if (effect != nullptr) effect->SetActive(true);
        })
        .SetId(id);
  }
  if (_unlockBottomImage != nullptr) {
    // Both drops are measured from the resting height, not from the current one: from y = 100 the
    // half goes to 75 (0.6 to 0.725 s) and then to 50 (1.1 to 1.35 s).
    engine::TransformTweens::LocalMoveY(_unlockBottomImage, _bottomPosition.y - kMoveElement, 0.125f)
        .SetDelay(0.6f)
        .SetId(id);
    engine::TransformTweens::LocalRotate(_unlockBottomImage, tilt, kDuration).SetDelay(0.85f).SetId(id);
    engine::TransformTweens::LocalMoveY(_unlockBottomImage, _bottomPosition.y - 2.0f * kMoveElement, kDuration)
        .SetDelay(1.1f)
        .SetId(id);
  }
  engine::CanvasGroup* bottom = _unlockBottomCanvasGroup;
  // The fade starts at 1.35 s, when the second drop ends, and closes the sequence at 1.6 s. The
  // null checks sit inside the lambdas so that the tween, and with it ANIMATION_COMPLETE, does not
  // depend on the group being there.
  engine::Tweens::To([bottom] { return bottom != nullptr ? bottom->Alpha() : 0.0f; },
                     [bottom](float a) {
                       if (bottom != nullptr) bottom->SetAlpha(a);
                     },
                     0.0f, kDuration)
      .SetDelay(1.35f)
      .OnComplete([this] { ANIMATION_COMPLETE.Invoke(); })
      .SetId(id);
}

}  // namespace game

PD_COMPONENT(game::NewRestaurantOpenedUnlockView, "NewRestaurantOpenedUnlockView")
