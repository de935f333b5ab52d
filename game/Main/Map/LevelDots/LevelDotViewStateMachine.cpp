/*
 * Holds one object for each dot look and hands the base machine a bare pointer to the one in use.
 * Changing looks means finding the object whose State() equals the asked kind.
 */
#include "Main/Map/LevelDots/LevelDotViewStateMachine.h"

#include "Main/Map/LevelDots/ActiveDotState.h"
#include "Main/Map/LevelDots/CompletedDotState.h"
#include "Main/Map/LevelDots/CurrentDotState.h"
#include "Main/Map/LevelDots/DisabledDotState.h"
#include "Main/Map/LevelDots/FeaturedDotState.h"

namespace game {

LevelDotViewStateMachine::LevelDotViewStateMachine(LevelDotView* dotView)
    : _states{std::make_unique<ActiveDotState>(this, dotView), std::make_unique<DisabledDotState>(this, dotView),
              std::make_unique<FeaturedDotState>(this, dotView), std::make_unique<CurrentDotState>(this, dotView),
              std::make_unique<CompletedDotState>(this, dotView)},
      _dotView(dotView) {}

// This body runs while _states still exists; a base destructor would come too late to call Exit.
LevelDotViewStateMachine::~LevelDotViewStateMachine() {
  // The current look lets go of the view's events.
  if (State() != nullptr) State()->Exit();
}

// A kind that no object in _states reports leaves the current look as it is.
void LevelDotViewStateMachine::ChangeViewState(DotStates state) {
  for (const auto& candidate : _states) {
    if (candidate->State() == state) ChangeState(candidate.get());
  }
}

DotStates LevelDotViewStateMachine::CurrentState() const {
  const auto* state = dynamic_cast<const LevelDotState*>(State());
  return state != nullptr ? state->State() : DotStates::Active;
}

}  // namespace game
