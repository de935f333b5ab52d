#pragma once
// The coin of a level whose main goal is coins, flying into the goal counter:
// from 0.75 to 0.625 of its size; with its start animation it first fades in
// half a second late and waits before it flies (2.5 s to COMPLETE, else
// 1.2 s).
#include "Main/Managers/EffectManager/Effects/BaseGoalEffect.h"

namespace game {

class CoinGoalFlyEffect : public BaseGoalEffect {
 public:
  static constexpr float kScaleDuration = 0.2f;
  static constexpr float kDelayBeforeFly = 1.0f;
  static constexpr float kDelayBeforeAppear = 0.5f;

  CoinGoalFlyEffect();

  void Move(const Positions& path, float time, engine::Ease ease) override;
  void MoveWithAnimation(const Positions& path) override;

  static void DeclareFields(engine::FieldList& f);

 private:
  void Appear();
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CoinGoalFlyEffect, "Game.Managers.CoinGoalFlyEffect")
