/*
 * Serves effect requests in two ways. The Fire methods either build an action and hand it out
 * through EFFECT_ADDED or pass their arguments on through another event, so they draw nothing
 * themselves. The recipes further down tween an item's transform directly: a typical one calls
 * Kill to settle earlier tweens, sets a known starting scale, and tags its tweens with an id so
 * they can be found again. Separate processing marks let callers flag a transform as busy when no
 * tween is running on it.
 */
#include "Main/Managers/EffectManager/EffectManager.h"

#include <cmath>
#include <exception>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/EffectManager/Effects/BoosterFlyAction.h"
#include "Main/Managers/EffectManager/Effects/CoinsDropOrderAction.h"
#include "Main/Managers/EffectManager/Effects/ComboEffectAction.h"
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudAction.h"
#include "Main/Managers/EffectManager/Effects/CustomCurrencyFlyToHudAction.h"
#include "Main/Managers/EffectManager/Effects/EntityFlyAction.h"
#include "Main/Managers/EffectManager/Effects/GoalFlyAction.h"
#include "Main/Managers/EffectManager/Effects/TemporaryBoosterFlyAction.h"
#include "Main/UI/BadgeView.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/Image.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::TransformTweens;
using engine::TweenMatch;
using engine::Tweens;
using engine::Vector3;

// --- effect requests ---

void EffectManager::FireEffectAdd(std::shared_ptr<EffectAction> action) {
  // A null action is dropped here; otherwise ownership goes to the listeners and the manager keeps
  // no reference.
  if (action) EFFECT_ADDED.Invoke(std::move(action));
}

void EffectManager::FireCoinsDropOnOrder(const Positions& positions) {
  FireEffectAdd(std::make_shared<CoinsDropOrderAction>(positions));
}

void EffectManager::FireCurrencyFlyToHud(const EntityList& entities, bool isSimultaneously) {
  FireEffectAdd(std::make_shared<CurrencyFlyToHudAction>(entities, isSimultaneously));
}

void EffectManager::FireCustomCurrencyFlyToHud(const EntityList& entities, engine::RectTransform* target,
                                               bool isEffectCameraEnableAfterEnd) {
  // The flight starts at the main camera's position, or at the world origin when there is no main
  // camera.
  engine::Camera* camera = engine::Camera::Main();
  const Vector3 start = camera != nullptr ? camera->GetTransform()->Position() : Vector3::Zero();
  FireEffectAdd(std::make_shared<CustomCurrencyFlyToHudAction>(entities, start, target,
                                                               isEffectCameraEnableAfterEnd, true));
}

void EffectManager::FireEntityFly(EntityType entityType, const Positions& path) {
  FireEffectAdd(std::make_shared<EntityFlyAction>(path, entityType));
}

void EffectManager::FireMainGoalEffect(const Positions& positions, MainGoalType mainGoalType, bool isSound,
                                       MoveType moveType) {
  FireEffectAdd(
      std::make_shared<GoalFlyAction>(GoalType::MainGoalType, positions, mainGoalType, moveType, isSound));
}

void EffectManager::FireDurationGoalEffect(const Positions& positions, DurationObjectiveType durationType,
                                           bool isSound) {
  FireEffectAdd(
      std::make_shared<GoalFlyAction>(GoalType::DurationObjective, positions, durationType, isSound));
}

void EffectManager::FireSecondaryGoalEffect(const Positions& positions, SecondaryGoalType secondaryGoalType,
                                            bool isSound) {
  FireEffectAdd(
      std::make_shared<GoalFlyAction>(GoalType::SecondaryGoal, positions, secondaryGoalType, isSound));
}

void EffectManager::FireComboFlyEffect(const Vector3& position, const Arguments& args) {
  FireEffectAdd(std::make_shared<ComboEffectAction>(position, args));
}

void EffectManager::FireBoosterFlyEffect(BoosterType type, const Positions& positions, float time,
                                         float delay) {
  FireEffectAdd(std::make_shared<BoosterFlyAction>(type, positions, time, delay));
}

void EffectManager::FireTemporaryBoosterFlyEffect(ITemporaryModel* model, BoosterType type,
                                                  const Positions& positions, float time, float delay) {
  FireEffectAdd(std::make_shared<TemporaryBoosterFlyAction>(model, type, positions, time, delay));
}

// --- relays ---

void EffectManager::FlyItemOrder(engine::GameObject* item, engine::GameObject* targetItem, float duration) {
  ITEM_FLY_ORDER.Invoke(item, targetItem, duration);
}

void EffectManager::FireInstantCookEffect(KitchenType kitchen, int index) {
  INSTANT_COOK_EFFECTS.Invoke(kitchen, index);
}

void EffectManager::FireCurrencyFlyToDropdownHud(const EntityList& entities, bool isSimultaneously) {
  DROP_DOWN_HUD_FLY.Invoke(entities, isSimultaneously);
}

void EffectManager::FireFlyToHudEnded(EntityType entity) {
  FLY_TO_HUD_ENDED.Invoke(entity);
}

void EffectManager::FireCompleteFlyCurrency() {
  COMPLETE_FLY_CURRENCY.Invoke();
}

void EffectManager::FireKillAllEffects() {
  KILL_ALL_EFFECTS.Invoke();
}

// --- processing marks ---

void EffectManager::AddProcess(const engine::Transform* transform) {
  // The id is stored instead of the pointer, so a mark left behind by a destroyed transform never
  // dangles. Each mark needs its RemoveProcess, or IsProcessing goes on reporting the transform as
  // busy.
  if (transform != nullptr) _processingItems.insert(transform->InstanceId());
}

void EffectManager::RemoveProcess(const engine::Transform* transform) {
  if (transform != nullptr) _processingItems.erase(transform->InstanceId());
}

bool EffectManager::IsProcessing(const engine::Transform* transform) const {
  if (transform == nullptr) return false;
  // Either source is enough: a tween on the transform or a mark set by AddProcess.
  return Tweens::IsTweening(transform, true) || _processingItems.count(transform->InstanceId()) != 0;
}

// --- tween recipes ---

void EffectManager::Kill(const engine::Component* component) {
  // Brings the transform's tweens to their end values without their completion callbacks. Recipes
  // call it first so that an interrupted animation does not leave the item halfway or fire its
  // follow-up late.
  if (component == nullptr) return;
  const engine::Transform* transform = component->GetTransform();
  try {
    // A tween may be tied to the transform as its target or only by its id, so both lookups are
    // needed to clear every callback before Complete runs.
    for (TweenMatch match : {TweenMatch::Target, TweenMatch::Id}) {
      Tweens::List(transform, _tempList, false, match);
      for (engine::Tween& tween : _tempList) tween.OnComplete(nullptr);
    }
  } catch (const std::exception& e) {
    Log::Exception(Channel::Core, e);
  }
  // Reached after an exception too: the shared list is emptied so it holds no old handles, and the
  // tweens are still completed.
  _tempList.clear();
  Tweens::Complete(transform, true);
}

void EffectManager::Kill(const engine::GameObject* object) {
  if (object != nullptr) Kill(object->GetTransform());
}

void EffectManager::ShowGlass(engine::Component* glass, float scale) {
  if (glass == nullptr) return;
  Kill(glass);
  engine::Transform* t = glass->GetTransform();
  // Set after Kill, which may have left another end scale, and before the shake, so the shake
  // works around the requested scale.
  t->SetLocalScale({scale, scale, scale});
  TransformTweens::ShakeScale(t, 0.5f, 0.1f, 10, 90.0f, true, engine::ShakeMode::Full).SetId(t);
}

void EffectManager::SelectItem(engine::Component* item, float scale) {
  if (item == nullptr) return;
  Kill(item);
  engine::Transform* t = item->GetTransform();
  t->SetLocalScale({scale, scale, scale});
  // Two yoyo loops go up and back: with scale 2 the item grows to 2.2 and returns to 2, taking
  // twice kOrderTime in all.
  TransformTweens::Scale(t, 1.1f * scale, kOrderTime)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .SetId(t);
}

void EffectManager::PutInSpot(engine::Component* item, const Vector3& startPosition) {
  if (item == nullptr) return;
  Kill(item);
  engine::Transform* t = item->GetTransform();
  t->SetLocalScale(Vector3::One());
  t->SetLocalPosition(startPosition + Vector3(0.0f, 0.3f, 0.0f));
  TransformTweens::LocalMove(t, startPosition, kOrderTime).SetEase(Ease::OutBack).SetId(t);
  TransformTweens::Scale(t, 1.1f, kOrderTime).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).SetId(t);
}

// The returned tween lets the caller chain on it; a null item gives an empty handle.
engine::Tween EffectManager::ShowItem(engine::Component* item, float scale) {
  if (item == nullptr) return {};
  Kill(item);
  engine::Transform* t = item->GetTransform();
  t->SetLocalScale(Vector3::Zero());
  // The id is the component here, not its transform as in SelectItem, so a lookup by id must pass
  // the item.
  return TransformTweens::Scale(t, scale, kShowItemDuration).SetEase(Ease::OutBack).SetId(item);
}

void EffectManager::ShowOrder(engine::Component* order, const engine::Vector2& scale) {
  if (order == nullptr) return;
  Kill(order);
  engine::Transform* t = order->GetTransform();
  t->SetLocalScale({scale.x + kEndOrderScale, scale.y + kEndOrderScale, 0.0f});
  // Both tweens are created now, and the second waits exactly as long as the first lasts, so they
  // run back to back: from the end offset to the start offset, then to the plain scale. Changing
  // one time without the other would make them overlap or leave a gap.
  TransformTweens::Scale(t, Vector3(scale.x + kStartOrderScale, scale.y + kStartOrderScale, 0.0f), kOrderTime)
      .SetEase(Ease::Linear)
      .SetId(t);
  TransformTweens::Scale(t, Vector3(scale.x, scale.y, 0.0f), kOrderTime)
      .SetEase(Ease::Linear)
      .SetDelay(kOrderTime)
      .SetId(t);
}

void EffectManager::MakeDrink(engine::Component* component, float duration) {
  Pulse(component, duration, true);
}

void EffectManager::MakeSoup(engine::Component* component, float duration) {
  Pulse(component, duration, false);
}

void EffectManager::Pulse(engine::Component* component, float duration, bool isY) {
  if (component == nullptr) return;
  Kill(component);
  engine::Transform* t = component->GetTransform();
  t->SetLocalScale(Vector3::One());
  // Aims at half-second steps and then stretches them to fit: a duration of 3 gives 6 loops of
  // 0.5, and 1.8 gives ceil(3.6) = 4 loops of 0.45. The minimum of 1 keeps a zero duration from
  // dividing by zero.
  const int loops = std::max(1, static_cast<int>(std::ceil(2.0f * duration)));
  const float step = duration / static_cast<float>(loops);
  engine::Tween tween = isY ? TransformTweens::ScaleY(t, 1.1f, step) : TransformTweens::ScaleX(t, 1.1f, step);
  tween.SetLoops(loops, LoopType::Yoyo).SetEase(Ease::Linear).SetId(t);
}

void EffectManager::ShowBadge(BadgeView* view) {
  if (view == nullptr) return;
  // The badge sequences loop forever, so a second call must remove the running ones first or they
  // would pile up on the same view.
  EndBadge(view);
  Tweens::Kill(view, false, TweenMatch::Id);
  // The shine transform and its icon are each optional. The three sequences run independently and
  // stay in step only because their cycles are equally long: here 3 × (0.5 + 0.7) + 3.0 = 6.6
  // seconds.
  if (engine::Transform* shine = view->ShineTransform()) {
    engine::Sequence sequence = Tweens::CreateSequence();
    for (int i = 0; i < 3; ++i) {
      sequence.Append(TransformTweens::Scale(shine, 0.7f, 0.0f).SetEase(Ease::Linear));
      sequence.AppendInterval(0.5f);
      sequence.Append(TransformTweens::Scale(shine, 1.1f, 0.7f).SetEase(Ease::Linear));
    }
    sequence.AppendInterval(3.0f);
    sequence.SetLoops(-1, LoopType::Restart).SetId(view);
  }
  if (engine::Image* icon = view->ShineIcon()) {
    engine::Sequence sequence = Tweens::CreateSequence();
    // Hides the icon at the start of each cycle; every flash then jumps to full alpha and fades
    // over 0.7, again 6.6 seconds in all.
    sequence.Append(engine::UiTweens::Fade(icon, 0.0f, 0.0f));
    for (int i = 0; i < 3; ++i) {
      sequence.AppendInterval(0.5f);
      sequence.Append(engine::UiTweens::Fade(icon, 1.0f, 0.0f).SetEase(Ease::InCubic));
      sequence.Append(engine::UiTweens::Fade(icon, 0.0f, 0.7f).SetEase(Ease::InCubic));
    }
    sequence.AppendInterval(3.0f);
    sequence.SetLoops(-1, LoopType::Restart).SetId(view);
  }
  engine::Transform* badge = view->GetTransform();
  engine::Sequence sequence = Tweens::CreateSequence();
  for (int i = 0; i < 3; ++i) {
    sequence.Append(TransformTweens::Scale(badge, 1.1f, 0.35f));
    sequence.AppendInterval(0.35f);
    sequence.Append(TransformTweens::Scale(badge, 1.0f, 0.35f).SetEase(Ease::Linear));
  }
  // Three beats of 3 × 0.35 make 3.15, and this pause brings the cycle to the same 6.6 seconds;
  // change any of the times and the badge drifts away from its shine.
  sequence.AppendInterval(3.45f);
  sequence.SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetId(view);
}

void EffectManager::EndBadge(BadgeView* view) {
  if (view == nullptr) return;
  Kill(view);
  // The endless sequences carry the view as their id, not its transform, so they need this
  // separate kill.
  Tweens::Kill(view, false, TweenMatch::Id);
}

void EffectManager::ScaleElement(engine::Transform* transform) {
  // Skips a transform that is already moving instead of calling Kill. The yoyo returns to the
  // scale it started from, so a second pulse begun midway would take the enlarged scale as its
  // resting size.
  if (transform == nullptr || Tweens::IsTweening(transform, true)) return;
  TransformTweens::Scale(transform, 1.2f, kFlyDuration)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .SetId(transform);
}

}  // namespace game
