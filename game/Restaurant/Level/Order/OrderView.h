#pragma once
// The order bubble above a seat: one icon per dish (a served dish turns into
// the restaurant's "None" icon), the patience timer filled to the share of
// patience left and coloured green, yellow and red, the like icon of likes
// levels with its wobble, and the blinking end-of-patience warning.
//
//   view->SetResolution();
//   view->Pool = &dishesPool;
//   OrderController controller(model, view);   // draws the order at once
//   ... every fixed step: model->Duration -= step; model->SetChanged();
//
// The bubbles come from the level's order pool; each finds the pool's
// OrderSyncBehaviour among its parents when the template names none. The
// icons are only replaced when their key changes, so a redraw at every fixed
// step allocates nothing.
//
// Template fields: "_orderSyncBehaviour", "_greenSprite", "_yellowSprite",
// "_redSprite" (sprites), "_imgTimer", "_imgWarningFrame" (images),
// "_transformEndingLabel", "_slot" (the icons' parent),
// "_iceCreamAndAppleParent" (transforms), "_goLikes", "_goOrderCenter"
// (objects), "_scaleResolutionBehaviour".
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/Event.h"
#include "Main/Core/IDisposable.h"
#include "Restaurant/Level/Order/OrderModel.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace engine {
class FieldList;
class GameObject;
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class DishesPoolFactory;
class OrderDishView;
class OrderSyncBehaviour;
class ScaleResolutionBehaviour;

class OrderView : public BehaviourWithModel<OrderModel>, public virtual IDisposable {
 public:
  // The like icon hides once patience falls to this share.
  static constexpr float kHideLikesFactor = 0.5f;
  // The like icon wobbles below this share.
  static constexpr float kShakeLikesFactor = 0.75f;
  static constexpr float kRotateAngle = -20.0f;
  static constexpr float kStartRotateTime = 0.25f;
  static constexpr float kRotateTime = 1.0f;
  static constexpr float kDelayTime = 0.5f;
  // The wobble's length: it only starts on this grid of game time, so every
  // bubble wobbles in step.
  static constexpr double kWobbleGrid = 1.75;
  static constexpr double kWobbleStartWindow = 0.1;
  // Seconds of patience from which the warning shows.
  static constexpr float kWarningDuration = 5.0f;

  // Raised with a dish icon just replaced by the served icon.
  Event<engine::Component*> ANIMATE_ITEM;

  DishesPoolFactory* Pool = nullptr;

  int DishesCount() const { return static_cast<int>(_items.size()); }
  // The dish icon's object (null for a dish index it does not show).
  engine::GameObject* GetDish(int dishIndex) const;
  engine::Vector3 DishTransform(int index) const;
  engine::Vector3 TimerPosition() const;
  engine::GameObject* GoLikes() const { return _goLikes; }
  engine::GameObject* GoOrderCenter() const { return _goOrderCenter; }
  engine::Transform* IceCreamAndAppleParent() const { return _iceCreamAndAppleParent; }
  engine::Vector2 StartScale() const { return _startScale; }
  // The icon key shown for a dish ("" before it is drawn).
  const std::string& ShownKey(int dishIndex) const;
  bool IsEndTimeAnimationStarted() const { return _animationStarted; }
  engine::Image* TimerImage() const { return _imgTimer; }

  // Lets the screen scaling fit the bubble, then keeps its scale as the full one.
  void SetResolution();
  // The ending label and the blinking frame, once.
  void StartOrderEndTimeAnimation();
  void StopOrderEndTimeAnimation();
  // Green above half of the patience, yellow above a quarter, red below.
  void ChangeColor(float factor);
  // Every icon back to the pool.
  void RemoveAllItems();
  // The frame's blinking, the icons and the warning go.
  void Dispose() override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnApplyModel(OrderModel* model) override;
  void OnModelChanged(OrderModel* model) override;
  void OnComponentEnabled() override { StopOrderEndTimeAnimation(); }
  void OnComponentDisabled() override { Dispose(); }

 private:
  OrderSyncBehaviour* Sync();
  void DrawLike(const OrderModel& model);
  void DrawDishes(const OrderModel& model);
  void ReleaseIcon(size_t index);

  engine::WeakRef<OrderSyncBehaviour> _orderSyncBehaviour;
  std::shared_ptr<engine::Sprite> _greenSprite;
  std::shared_ptr<engine::Sprite> _yellowSprite;
  std::shared_ptr<engine::Sprite> _redSprite;
  engine::Image* _imgTimer = nullptr;
  engine::Image* _imgWarningFrame = nullptr;
  engine::Transform* _transformEndingLabel = nullptr;
  engine::Transform* _slot = nullptr;
  engine::GameObject* _goLikes = nullptr;
  engine::GameObject* _goOrderCenter = nullptr;
  engine::Transform* _iceCreamAndAppleParent = nullptr;
  ScaleResolutionBehaviour* _scaleResolutionBehaviour = nullptr;

  std::vector<engine::WeakRef<OrderDishView>> _items;
  std::vector<std::string> _hashItems;
  bool _animationStarted = false;
  engine::Vector2 _startScale{1.0f, 1.0f};
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OrderView, "Game.Restaurant.OrderView")
