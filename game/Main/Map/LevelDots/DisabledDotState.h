#pragma once
// A level dot's Disabled look. A level not reached yet.
#include "Main/Map/LevelDots/LevelDotState.h"

namespace game {

class DisabledDotState : public LevelDotState {
 public:
  using LevelDotState::LevelDotState;
  void Enter() override;
  void Exit() override;
  DotStates State() const override { return DotStates::Disabled; }
};

}  // namespace game
