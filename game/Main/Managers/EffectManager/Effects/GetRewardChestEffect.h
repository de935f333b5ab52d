#pragma once
// The reward chest of the map (UI): it drops in from 425 above with a
// swing, squashes after a second and bursts upwards; when the burst's width
// tween ends (1.6 s) the view hides itself and raises COMPLETE.
#include "Main/Core/OneListener.h"
#include "Main/Managers/EffectManager/BaseEffectView.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class GetRewardChestEffect : public BaseEffectView {
 public:
  static constexpr float kScaleDuration = 0.3f;
  static constexpr float kDurationPunchRotation = 1.0f;
  static constexpr float kMaxUpPosition = 425.0f;
  static constexpr float kMoveDuration = 0.6f;
  static constexpr float kPowerRotation = 60.0f;
  static constexpr int kVibrato = 5;
  static constexpr float kMinScaleY = 0.6f;
  static constexpr float kMaxScaleY = 1.4f;
  static constexpr float kMinScaleX = 0.8f;

  OneListener<> COMPLETE;

  void PlayAnimation();
  // Deactivates the view's object and raises COMPLETE.
  void FireComplete();
  // Kills the view's tweens (a chest cut short leaves none running in the pool).
  void Dispose() override;

  static void DeclareFields(engine::FieldList& f);

 private:
  engine::Transform* _chestEffect = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GetRewardChestEffect, "Game.Managers.GetRewardChestEffect")
