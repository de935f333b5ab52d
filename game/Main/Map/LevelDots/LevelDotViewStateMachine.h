#pragma once
// The five looks of one level dot, made together (which clears every look
// and star); ChangeViewState enters the look of that kind, replaying the
// pop-in even when it is the current one.
#include <array>
#include <memory>

#include "Main/Map/LevelDots/BaseStateMachine.h"
#include "Main/Map/LevelDots/LevelDotState.h"

namespace game {

class LevelDotView;

class LevelDotViewStateMachine : public BaseStateMachine {
 public:
  explicit LevelDotViewStateMachine(LevelDotView* dotView);
  ~LevelDotViewStateMachine() override;

  void ChangeViewState(DotStates state);
  // The current look; Active before any change.
  DotStates CurrentState() const;

 private:
  std::array<std::unique_ptr<LevelDotState>, 5> _states;
  LevelDotView* _dotView;
};

}  // namespace game
