#pragma once
// A level dot's Special look. A special level.
#include "Main/Map/LevelDots/LevelDotState.h"

namespace game {

class FeaturedDotState : public LevelDotState {
 public:
  using LevelDotState::LevelDotState;
  void Enter() override;
  void Exit() override;
  DotStates State() const override { return DotStates::Special; }
};

}  // namespace game
