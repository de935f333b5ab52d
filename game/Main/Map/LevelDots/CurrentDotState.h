#pragma once
// The current level's dot: the plain look, shaking (a 1 s scale shake of
// the body, then a 1 s pause, without end) with its particles; a dot hidden
// and shown again resumes the shake. Leaving it stops the shake and the
// particles and puts the body back at unit scale, even mid-shake.
#include "Main/Map/LevelDots/LevelDotState.h"
#include "engine/Tween/Sequence.h"

namespace game {

class CurrentDotState : public LevelDotState {
 public:
  static constexpr float kShakeDuration = 1.0f;
  static constexpr float kShakeDelay = 1.0f;
  static constexpr float kShakePower = 0.2f;
  static constexpr float kFirstLaunchDelay = 1.0f;

  using LevelDotState::LevelDotState;
  void Enter() override;
  void Exit() override;
  DotStates State() const override { return DotStates::Current; }

 private:
  void Animate();
  void ResetScale();

  engine::Vector3 _originScale = engine::Vector3::One();
  engine::Sequence _sequence;
};

}  // namespace game
