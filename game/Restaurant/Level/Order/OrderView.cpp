/*
 * Draws one order's model into a pooled bubble. Applying a model empties the bubble and sizes two
 * parallel lists, the icons and their keys, to the number of dishes; every model change then
 * redraws the warning, the timer, the like icon and the dishes. Icons come from Pool in DrawDishes
 * and go back through ReleaseIcon, so Pool has to be set before the first draw and kept until the
 * icons are released. The redraw runs at every fixed step, so most setters first compare with the
 * current state.
 */
#include "Restaurant/Level/Order/OrderView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Main/UI/ScaleResolutionBehaviour.h"
#include "Restaurant/Level/DishesPoolFactory.h"
#include "Restaurant/Level/Order/OrderDishView.h"
#include "Restaurant/Level/Order/OrderSyncBehaviour.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"

namespace game {

namespace {

// What a served dish is drawn as.
constexpr std::array<Ingredient, 1> kServed = {Ingredient::None};

// ShownKey returns a reference, so its answer for an index out of range needs an object that
// outlives the call.
const std::string kNoKey;

// Accepts null, and leaves an object alone when its own flag already has the wanted value, as
// redraws keep asking for the same state.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

// Null also for a valid index whose icon is not drawn yet, was not supplied by the pool or has
// been destroyed.
engine::GameObject* OrderView::GetDish(int dishIndex) const {
  if (dishIndex < 0 || dishIndex >= DishesCount()) return nullptr;
  OrderDishView* icon = _items[static_cast<size_t>(dishIndex)].Get();
  return icon != nullptr ? icon->GetGameObject() : nullptr;
}

// Gives a world position, not a transform; without an icon it falls back to the bubble's own
// position.
engine::Vector3 OrderView::DishTransform(int index) const {
  engine::GameObject* dish = GetDish(index);
  return dish != nullptr ? dish->GetTransform()->Position() : GetTransform()->Position();
}

engine::Vector3 OrderView::TimerPosition() const {
  return _imgTimer != nullptr ? _imgTimer->GetTransform()->Position() : GetTransform()->Position();
}

const std::string& OrderView::ShownKey(int dishIndex) const {
  if (dishIndex < 0 || dishIndex >= static_cast<int>(_hashItems.size())) return kNoKey;
  return _hashItems[static_cast<size_t>(dishIndex)];
}

// The fitting has to come first, because the scale read afterwards is what StartScale hands to the
// show animation as the full size.
void OrderView::SetResolution() {
  if (_scaleResolutionBehaviour != nullptr) _scaleResolutionBehaviour->SetResolution();
  const engine::Vector3 scale = GetTransform()->LocalScale();
  _startScale = {scale.x, scale.y};
}

// Looks the parent up once and keeps it as a weak reference, so the search runs again if that
// object is destroyed. The result may be null, which every caller tests.
OrderSyncBehaviour* OrderView::Sync() {
  if (!_orderSyncBehaviour) _orderSyncBehaviour = GetComponentInParent<OrderSyncBehaviour>(true);
  return _orderSyncBehaviour.Get();
}

// Every redraw within the warning time calls this. Without the flag each one would add the frame
// to the shared list again and restart the blinking of all bubbles.
void OrderView::StartOrderEndTimeAnimation() {
  if (_animationStarted) return;
  if (_transformEndingLabel != nullptr) SetActive(_transformEndingLabel->GetGameObject(), true);
  if (_imgWarningFrame != nullptr) {
    SetActive(_imgWarningFrame->GetGameObject(), true);
    if (OrderSyncBehaviour* sync = Sync()) sync->SyncWarningFrame(_imgWarningFrame);
  }
  _animationStarted = true;
}

void OrderView::StopOrderEndTimeAnimation() {
  // Every redraw above the warning time asks for this: nothing to undo when
  // the warning is not up.
  const bool frameShown = _imgWarningFrame != nullptr && _imgWarningFrame->GetGameObject()->ActiveSelf();
  const bool labelShown =
      _transformEndingLabel != nullptr && _transformEndingLabel->GetGameObject()->ActiveSelf();
  // The objects' real state counts beside the flag, so a bubble enabled with its label or frame
  // still active is cleared too, although its own warning never started.
  if (!_animationStarted && !frameShown && !labelShown) return;
  if (_transformEndingLabel != nullptr) SetActive(_transformEndingLabel->GetGameObject(), false);
  if (_imgWarningFrame != nullptr) {
    SetActive(_imgWarningFrame->GetGameObject(), false);
    if (OrderSyncBehaviour* sync = Sync()) sync->RemoveWarningFrame(_imgWarningFrame);
  }
  _animationStarted = false;
}

// The limits belong to the lower colour: with 20 s of full patience, 10.1 s left is green, exactly
// 10 s is yellow and exactly 5 s is red.
void OrderView::ChangeColor(float factor) {
  if (_imgTimer == nullptr) return;
  const std::shared_ptr<engine::Sprite>& sprite =
      factor > 0.5f ? _greenSprite : (factor > 0.25f ? _yellowSprite : _redSprite);
  if (_imgTimer->GetSprite() != sprite) _imgTimer->SetSprite(sprite);
}

void OrderView::OnApplyModel(OrderModel* model) {
  SetActive(GetGameObject(), model != nullptr);
  // A wobble left from the previous order has this transform as its id; it is ended here so that
  // it does not run on into the next order.
  if (_goLikes != nullptr) engine::Tweens::Complete(_goLikes->GetTransform());
  RemoveAllItems();
  if (model == nullptr) return;
  const size_t dishes = model->Info.Dishes.size();
  // Both lists get one slot per dish and are indexed alike from here on; DrawDishes fills them.
  _hashItems.assign(dishes, std::string());
  _items.assign(dishes, engine::WeakRef<OrderDishView>());
  SetActive(_goLikes, model->IsShowLike);
}

void OrderView::OnModelChanged(OrderModel* model) {
  // The warning can also go down again: when patience is given back above the limit, the next
  // change takes the other branch.
  if (model->Duration <= kWarningDuration) {
    StartOrderEndTimeAnimation();
  } else {
    StopOrderEndTimeAnimation();
  }
  // An order without full patience counts as run out, which avoids a division by zero. Only the
  // timer's fill is clamped; ChangeColor takes the raw ratio, where a value below 0 is simply red.
  const float ratio = model->MaxDuration > 0 ? model->Duration / model->MaxDuration : 0.0f;
  if (_imgTimer != nullptr) {
    const float fill = std::clamp(ratio, 0.0f, 1.0f);
    if (_imgTimer->FillAmount() != fill) _imgTimer->SetFillAmount(fill);
  }
  ChangeColor(ratio);
  DrawLike(*model);
  DrawDishes(*model);
}

// With 20 s of full patience, the wobble may start below 15 s and the icon is hidden from 10 s on,
// or sooner once every dish is served.
void OrderView::DrawLike(const OrderModel& model) {
  if (_goLikes == nullptr) return;
  const bool show =
      model.IsShowLike && model.Duration > model.MaxDuration * kHideLikesFactor && !model.IsCompleted();
  SetActive(_goLikes, show);
  engine::Transform* like = _goLikes->GetTransform();
  // The running wobble is found by the transform used as its id, so a redraw does not stack a
  // second one on it.
  if (!model.IsShowLike || engine::Tweens::IsTweening(like) ||
      model.Duration >= model.MaxDuration * kShakeLikesFactor)
    return;
  // Starts only in the first 0.1 s of each 1.75 s of game time: at 17.55 s the remainder is 0.05
  // and the wobble starts, at 18 s it is 0.5 and the icon waits for a later redraw. The window is
  // needed because a redraw seldom falls exactly on the grid.
  if (std::fmod(engine::Time::GameTimeAsDouble(), kWobbleGrid) > kWobbleStartWindow) return;
  engine::Sequence wobble = engine::Tweens::CreateSequence();
  wobble.Append(engine::TransformTweens::LocalRotate(like, {0, 0, kRotateAngle}, kStartRotateTime)
                    .SetEase(engine::Ease::Linear));
  wobble.Append(
      engine::TransformTweens::LocalRotate(like, {0, 0, 0}, kRotateTime).SetEase(engine::Ease::OutElastic));
  // On an icon whose Y scale is already 1 this moves nothing and serves as the rest at the end of
  // the loop. The three parts last 0.25 + 1 + 0.5 = 1.75 s, the same as kWobbleGrid, so loops
  // started in different periods stay in step.
  wobble.Append(engine::TransformTweens::ScaleY(like, 1.0f, kDelayTime));
  wobble.SetLoops(2147483647).SetId(like);
}

void OrderView::DrawDishes(const OrderModel& model) {
  if (Pool == nullptr) return;
  const auto& dishes = model.Info.Dishes;
  for (size_t i = 0; i < dishes.size() && i < _items.size(); ++i) {
    const bool served = i < model.CompletedDishes.size() && model.CompletedDishes[i];
    // All served dishes share one key, whatever they were before, so a dish changes its icon once
    // when it is served.
    const std::string& key = served ? Pool->GetKey(DishesPoolFactory::kNone, kServed)
                                    : Pool->GetKey(dishes[i].Name, dishes[i].Ingredients);
    if (key == _hashItems[i]) continue;
    // Stored even if the pool then gives no icon, so a failed dish is not requested again at every
    // step, only when its key changes.
    _hashItems[i] = key;
    ReleaseIcon(i);
    OrderDishView* icon = Pool->Get(_slot, key);
    _items[i] = icon;
    if (icon == nullptr) continue;
    // Keeps the icons in dish order under the slot, also when one in the middle is replaced later
    // than its neighbours.
    icon->GetTransform()->SetSiblingIndex(static_cast<int>(i));
    icon->ApplySprites(*Pool);
    if (served) ANIMATE_ITEM.Invoke(icon);
  }
}

// The object's name is passed to the pool rather than the key in _hashItems, because DrawDishes
// has already overwritten that key with the new one when it calls this. Without a Pool the icon is
// disposed but not handed back.
void OrderView::ReleaseIcon(size_t index) {
  OrderDishView* icon = _items[index].Get();
  _items[index].Reset();
  if (icon == nullptr) return;
  icon->Dispose();
  if (Pool != nullptr) Pool->Release(icon, icon->GetGameObject()->Name());
}

void OrderView::RemoveAllItems() {
  for (size_t i = 0; i < _items.size(); ++i) {
    // Running tweens are brought to their end before the icon returns to the pool, so that it is
    // not handed out again halfway through an animation.
    if (OrderDishView* icon = _items[i].Get()) engine::Tweens::Complete(icon->GetTransform());
    ReleaseIcon(i);
  }
  _items.clear();
  _hashItems.clear();
}

// Runs both when the component is disabled and when OrdersModule closes the order, so it must bear
// being repeated: the second time the lists are empty and the warning is already down.
void OrderView::Dispose() {
  if (_imgWarningFrame != nullptr)
    if (OrderSyncBehaviour* sync = Sync()) sync->RemoveWarningFrame(_imgWarningFrame);
  RemoveAllItems();
  StopOrderEndTimeAnimation();
}

// The strings are the keys used by the templates; a member may be renamed freely, but changing its
// string cuts the link to the template's value.
void OrderView::DeclareFields(engine::FieldList& f) {
  f.Add("_orderSyncBehaviour", &OrderView::_orderSyncBehaviour);
  f.Add("_greenSprite", &OrderView::_greenSprite);
  f.Add("_yellowSprite", &OrderView::_yellowSprite);
  f.Add("_redSprite", &OrderView::_redSprite);
  f.Add("_imgTimer", &OrderView::_imgTimer);
  f.Add("_imgWarningFrame", &OrderView::_imgWarningFrame);
  f.Add("_transformEndingLabel", &OrderView::_transformEndingLabel);
  f.Add("_slot", &OrderView::_slot);
  f.Add("_goLikes", &OrderView::_goLikes);
  f.Add("_goOrderCenter", &OrderView::_goOrderCenter);
  f.Add("_iceCreamAndAppleParent", &OrderView::_iceCreamAndAppleParent);
  f.Add("_scaleResolutionBehaviour", &OrderView::_scaleResolutionBehaviour);
}

}  // namespace game

// RegisterRestaurantComponents registers the class under the same name; keep the two strings
// equal.
PD_COMPONENT(game::OrderView, "OrderView")
