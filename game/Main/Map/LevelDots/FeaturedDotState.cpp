/*
 * Shows SpecialDot, without the star holder, and hides it again on exit.
 */
#include "Main/Map/LevelDots/FeaturedDotState.h"

#include "Main/Map/LevelDots/LevelDotView.h"

namespace game {

void FeaturedDotState::Enter() {
  LevelDotState::Enter();
  Show(_view->SpecialDot, true);
}

void FeaturedDotState::Exit() {
  Show(_view->SpecialDot, false);
}

}  // namespace game
