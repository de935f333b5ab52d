#pragma once
// A level dot's Active look. Shows the plain look with its stars.
#include "Main/Map/LevelDots/LevelDotState.h"

namespace game {

class ActiveDotState : public LevelDotState {
 public:
  using LevelDotState::LevelDotState;
  void Enter() override;
  void Exit() override;
  DotStates State() const override { return DotStates::Active; }
};

}  // namespace game
