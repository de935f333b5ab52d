/*
 * Steps through the looks by counting taps and drives the view through its interface.
 */
#include "Main/Map/LevelDots/LevelDotTestHandler.h"

namespace game {

void LevelDotTestHandler::OnClick(const LevelDotClickArgs& args) {
  (void)args;
  // Wraps at seven, so taps count 1, 2, 3, 4, 5, 6, 0; the values 0 to 3 double as the star count.
  _clicks = (_clicks + 1) % kPossibleStates;
  switch (_clicks) {
    case 0:
    case 1:
    case 2:
    case 3:
      _view->DisplayState(DotStates::Active);
      _view->SetStars(_clicks);
      break;
    case 4:
      _view->DisplayState(DotStates::Disabled);
      break;
    case 5:
      _view->DisplayState(DotStates::Current);
      break;
    default:
      _view->DisplayState(DotStates::Special);
      break;
  }
}

}  // namespace game
