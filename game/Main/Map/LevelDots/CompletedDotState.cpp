/*
 * Shows and hides the same objects as the Active look, so only State() tells them apart.
 */
#include "Main/Map/LevelDots/CompletedDotState.h"

#include "Main/Map/LevelDots/LevelDotView.h"

namespace game {

void CompletedDotState::Enter() {
  LevelDotState::Enter();
  Show(_view->ActiveDot, true);
  Show(_view->StarsHolder, true);
}

void CompletedDotState::Exit() {
  Show(_view->ActiveDot, false);
  Show(_view->StarsHolder, false);
}

}  // namespace game
