#pragma once
// The cutting state of a garnish that must be cut before it goes on the
// plates: -1 while idle, above 0 while cutting, and below 0 (falling on)
// after a cut. IsReady holds only inside the fixed step in which a cut
// completes. The owner changes the fields, then SetChanged.
#include "Main/Core/Observable.h"

namespace game {

class Garnish3Model : public Observable {
 public:
  float MaxDuration;
  float Duration = -1;
  bool IsReady = false;

  explicit Garnish3Model(float duration) : MaxDuration(duration) {}

  // The share cut so far: 1 - clamp(Duration / MaxDuration, 0, 1).
  float Progress() const;
};

}  // namespace game
