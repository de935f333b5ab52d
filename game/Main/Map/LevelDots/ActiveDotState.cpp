/*
 * Shows the plain dot with the star holder on entry and hides both on exit.
 */
#include "Main/Map/LevelDots/ActiveDotState.h"

#include "Main/Map/LevelDots/LevelDotView.h"

namespace game {

void ActiveDotState::Enter() {
  LevelDotState::Enter();
  Show(_view->ActiveDot, true);
  Show(_view->StarsHolder, true);
}

void ActiveDotState::Exit() {
  Show(_view->ActiveDot, false);
  Show(_view->StarsHolder, false);
}

}  // namespace game
