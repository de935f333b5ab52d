#pragma once
// A level dot's Completed look. A won level: the plain look with its stars.
#include "Main/Map/LevelDots/LevelDotState.h"

namespace game {

class CompletedDotState : public LevelDotState {
 public:
  using LevelDotState::LevelDotState;
  void Enter() override;
  void Exit() override;
  DotStates State() const override { return DotStates::Completed; }
};

}  // namespace game
