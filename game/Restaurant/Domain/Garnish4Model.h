#pragma once
// A timed garnish that counts its prepared portions: -1 while idle, above 0
// while preparing; the half and full pictures show one portion or more.
#include <memory>

#include "Main/Core/Observable.h"

namespace engine {
class Sprite;
}

namespace game {

class Garnish4Model : public Observable {
 public:
  float MaxDuration;
  float Duration = -1;
  int CountIngredients = 0;
  std::shared_ptr<engine::Sprite> FullSprite;
  std::shared_ptr<engine::Sprite> HalfSprite;

  explicit Garnish4Model(float duration) : MaxDuration(duration) {}

  // The share prepared so far: 1 - clamp(Duration / MaxDuration, 0, 1).
  float Progress() const;
};

}  // namespace game
