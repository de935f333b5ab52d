#pragma once
// One customer's view model: its seat, the side it came from, the idle clock
// of its waiting animation, and what it plays at which draw order.
#include "Main/Core/Observable.h"
#include "Restaurant/Level/Client/ClientAnimation.h"

namespace game {

class ClientModel : public Observable {
 public:
  static constexpr int kDefaultOrder = 2;
  static constexpr float kDefaultNextStateTime = 4;

  ClientModel(int placeIndex, bool isMoveFromLeft) : PlaceIndex(placeIndex), IsMoveFromLeft(isMoveFromLeft) {}

  // Sets the draw order and the animation, then notifies.
  void PlayAnimation(ClientAnimation animation, int order);

  const int PlaceIndex;
  // Entered from the left (and leaves to the right).
  const bool IsMoveFromLeft;
  // Seconds since the waiting animation last restarted.
  float Time = 0;
  // The waiting animation restarts after this many seconds.
  float NextStateTime = kDefaultNextStateTime;
  int Order = kDefaultOrder;
  ClientAnimation CurrentAnimation = ClientAnimation::Action;
};

}  // namespace game
