/*
 * Shows only the disabled dot on entry and hides it on exit, leaving the star holder alone.
 */
#include "Main/Map/LevelDots/DisabledDotState.h"

#include "Main/Map/LevelDots/LevelDotView.h"

namespace game {

void DisabledDotState::Enter() {
  LevelDotState::Enter();
  Show(_view->DisabledDot, true);
}

void DisabledDotState::Exit() {
  Show(_view->DisabledDot, false);
}

}  // namespace game
