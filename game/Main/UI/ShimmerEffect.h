#pragma once
// A light sweep across an image: a mask takes the shining image's sprite,
// size and place, and a shimmer stripe under it moves across in 3 s (ease
// in-quart) after a starting delay, then waits `_delay`; once, or forever.
#include "Main/Core/BehaviourComponent.h"
#include "engine/Math/Vector2.h"
#include "engine/Tween/Ease.h"

namespace engine {
class FieldList;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ShimmerEffect : public BehaviourComponent {
 public:
  static constexpr float kShimmerOffset = 140.0f;
  static constexpr float kShineTime = 3.0f;
  static constexpr engine::Ease kShineEase = engine::Ease::InQuart;

  // Fits the mask to the shining image and places the shimmer left of it.
  void Init();
  void Shine();
  // Stops the sweep and puts the shimmer back at its start.
  void StopShine();

  bool IsInited() const { return _isInited; }
  engine::Vector2 ShimmerOriginPos() const { return _shimmerOriginPos; }
  float EndPosX() const { return _endPosX; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  engine::Image* _shiningObject = nullptr;
  bool _showOnEnable = false;
  bool _isShiningInfinity = false;
  float _startingDelay = 0.0f;
  float _delay = 0.0f;
  engine::Image* _mask = nullptr;
  engine::RectTransform* _shimmer = nullptr;
  engine::Vector2 _shimmerOriginPos;
  float _endPosX = 0.0f;
  bool _isInited = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShimmerEffect, "Game.UI.ShimmerEffect")
