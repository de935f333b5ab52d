#pragma once
// The view of the reward popups: a gift box that jumps until it is tapped,
// opens and lets the reward items pop in, then confetti; or, without a box,
// the items straight away. Its model says where the box is:
//
//   GetGift     the box jumps ("green Idle jumping", looping) under its glow;
//               the collect button (the box) raises GetGiftInput
//   InProgress  the box stays open; the collect button asks for the next
//               page of items (GET_GIFT)
//   Exit, None  the close button shows; the box is hidden in None; with no
//               item shown yet the view raises GET_GIFT
//
// The view pops in from a flat line ((0, 1, 0) to (1, 1, 1), 0.4 s, out back)
// with the "tap to continue" line following 0.4 s later, and fades out over
// 0.4 s; the window animator under it slides the widgets.
//
// Template fields, beside the window view's: "_titleTexts" (TextOverride;
// the first stays empty when the language's main font is not the default
// one), "_tapToContinueText", "_boxAnimation" (SkeletonGraphic), "_collectBtn",
// "_effect" (the glow), "_box", "_confetti" (scene objects), "_effectsParent"
// (left out on low-performance devices), "_canvasGroup", "_factory" (the
// pool of PurchaseCompleteView items), "_customersTransform" (where customer
// figures stand).
#include <memory>
#include <vector>

#include "Main/Core/Event.h"
#include "Main/Managers/PerformanceManager/IShowEffects.h"
#include "Main/UI/Popups/CollectReward/CollectRewardModel.h"
#include "Main/UI/Popups/CollectReward/WelcomeBackInput.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class CanvasGroup;
class FieldList;
class GameObject;
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace game {

class ComponentPoolFactory;
class TextOverride;

class CollectRewardPopupView : public BaseWindowViewWithModel<CollectRewardModel, WelcomeBackInput>,
                               public IShowEffects {
 public:
  static constexpr const char* kIdleAnimation = "green Idle jumping";
  static constexpr const char* kOpenAnimation = "green Open";
  static constexpr float kDuration = 0.4f;

  // The box was opened, or the next page is asked for: show the items.
  Event<> GET_GIFT;

  // Every confetti object shown.
  void ShowConfetti();
  ComponentPoolFactory* Factory() const { return _factory; }
  engine::Transform* CustomersTransform() const { return _customersTransform; }
  engine::Button* CollectButton() const { return _collectBtn; }
  engine::GameObject* Box() const { return _box; }
  const std::vector<engine::GameObject*>& Confetti() const { return _confetti; }
  TextOverride* TapToContinueText() const { return _tapToContinueText; }
  const std::vector<TextOverride*>& TitleTexts() const { return _titleTexts; }
  engine::SkeletonGraphic* BoxAnimation() const { return _boxAnimation; }

  // IShowEffects: the effects parent.
  bool IsShowEffects() const override;
  void SetIsShowEffects(bool show) override;

  void DoScale(const engine::Vector3& source, const engine::Vector3& target) override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(CollectRewardModel* model) override;
  std::unique_ptr<WindowPopupAnimator> CreateAnimator() override;

 private:
  void OnCollectClicked();
  void PlayBox(GiftState state);

  std::vector<TextOverride*> _titleTexts;
  TextOverride* _tapToContinueText = nullptr;
  engine::SkeletonGraphic* _boxAnimation = nullptr;
  engine::Button* _collectBtn = nullptr;
  engine::GameObject* _effect = nullptr;
  engine::GameObject* _box = nullptr;
  std::vector<engine::GameObject*> _confetti;
  engine::GameObject* _effectsParent = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;
  ComponentPoolFactory* _factory = nullptr;
  engine::Transform* _customersTransform = nullptr;
  // In InProgress the collect button asks for the next page itself.
  bool _collectAsksNextPage = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CollectRewardPopupView, "Game.UI.CollectRewardPopupView")
