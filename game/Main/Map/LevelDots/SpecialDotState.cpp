/*
 * Adds the view's SpecialDot on top of the base look while this state lasts.
 */
#include "Main/Map/LevelDots/SpecialDotState.h"

#include "Main/Map/LevelDots/LevelDotView.h"

namespace game {

void SpecialDotState::Enter() {
  LevelDotState::Enter();
  Show(_view->SpecialDot, true);
}

void SpecialDotState::Exit() {
  Show(_view->SpecialDot, false);
}

}  // namespace game
