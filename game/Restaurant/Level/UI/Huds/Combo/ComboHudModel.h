#pragma once
// The combo chain as the combo HUD draws it: the seconds left in the combo
// window and its length, the dishes of the chain and the length at which it
// wraps, and the colour of the HUD.
#include "Main/Core/Observable.h"
#include "engine/Math/Color.h"

namespace game {

class ComboHudModel : public Observable {
 public:
  float CurrestSecondsProgress = 0;
  float MaxSecondsProgress = 0;
  int CurrentComboProgress = 0;
  int MaxComboProgress = 0;
  engine::Color Color = engine::Color(1, 1, 1, 1);
};

}  // namespace game
