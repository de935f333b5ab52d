#pragma once
// The food truck bar: a slider over five levels, a dot per level (done,
// current or locked), a pin riding the slider and a gift box that bounces
// for as long as the bar is shown. A model change redraws the bar at its
// FromLevel and, when the owner lets it, plays its move to ToLevel: the pin
// jumps up a level, or hides, slides down and rises again, or the bar fills
// up. Every tween carries the view's transform as id; switching the view off
// or changing the model stops them.
//
// Template fields: _progressSlider (its value is a level, 1 to 5), _pinImage
// (the pin, on the slider's handle), _dots (five ImageOverride, dot i for
// level i + 1), _giftBox, and the eases _slidingEase (Linear), _pinRiseEase
// (OutBack), _pinHideEase (Linear).
#include <functional>
#include <memory>
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressModel.h"
#include "engine/Math/Vector2.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"

namespace engine {
class FieldList;
class Image;
class RectTransform;
class Sequence;
class Slider;
}  // namespace engine

namespace game {

class ImageOverride;

class FoodTruckProgressView : public BehaviourWithModel<FoodTruckProgressModel> {
 public:
  static constexpr float kSlidingTime = 0.75f;
  static constexpr float kPinJumpTime = 1.5f;
  static constexpr float kPinRiseTime = 0.5f;
  static constexpr float kPinHideTime = 0.3f;
  static constexpr float kGiftBoxJumpHeight = 40.0f;
  static constexpr float kPinJumpHeight = 50.0f;
  static constexpr float kJellyPower = 0.5f;
  static constexpr float kGiftBoxPause = 1.0f;
  static constexpr float kShakeTime = 1.0f;
  static constexpr float kShakeStrength = 0.2f;
  static constexpr int kShakeVibrato = 4;
  static constexpr float kShakeRandomness = 90.0f;

  // A tween of the bar is running.
  bool IsAnimating() const;

  // The bar at `level` at once: the slider, the dots, the level's dot current.
  void ChangeCurrentLevelImmediatly(int level);
  // The pin jumps from FromLevel to `toLevel`; nothing when they are equal.
  void AnimateLevelUp(int toLevel, std::function<void()> onComplete = {});
  // The pin hides, the bar slides down to `toLevel`, the pin rises there;
  // nothing when `toLevel` is FromLevel.
  void AnimateLevelFalling(int toLevel, std::function<void()> onComplete = {});
  // Every dot done, the pin hidden.
  void CompleteProgress();

  engine::Slider* ProgressSlider() const { return _progressSlider; }
  engine::Image* Pin() const { return _pinImage; }
  const std::vector<ImageOverride*>& Dots() const { return _dots; }
  engine::RectTransform* GiftBox() const { return _giftBox; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnApplyModel(FoodTruckProgressModel* model) override;
  void OnModelChanged(FoodTruckProgressModel* model) override;
  void OnComponentDisabled() override;

 private:
  void KillTweens();
  // Scale 1 for the dots, the pin and the gift box; the pin and the gift box
  // back where they rest.
  void RestoreAnimatedTransforms();
  void DoGiftboxAnimation();
  void AnimateLevelsTransition(FoodTruckAnimationState state);
  void UpdateDots();
  void SetCurrentDot(int level);
  void SetDot(int index, const std::shared_ptr<AsyncSprite>& sprite);
  engine::Tween DoProgressSliding(int level);
  engine::Tween DoHidePin();
  engine::Sequence DoRisePin();
  engine::Tween DoShakeLevelDot(int level);
  engine::Sequence DoPinJump(std::function<void()> onJump, std::function<void()> onLanding);
  engine::RectTransform* PinRect() const;

  engine::Ease _slidingEase = engine::Ease::Linear;
  engine::Ease _pinRiseEase = engine::Ease::OutBack;
  engine::Ease _pinHideEase = engine::Ease::Linear;
  engine::Slider* _progressSlider = nullptr;
  engine::Image* _pinImage = nullptr;
  std::vector<ImageOverride*> _dots;
  engine::RectTransform* _giftBox = nullptr;

  std::shared_ptr<AsyncSprite> _lockedDot;
  std::shared_ptr<AsyncSprite> _currentDot;
  std::shared_ptr<AsyncSprite> _completedDot;

  bool _hasRestPositions = false;
  engine::Vector2 _pinRestPosition;
  engine::Vector2 _giftBoxRestPosition;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FoodTruckProgressView, "Game.Restaurant.FoodTruckProgressView")
