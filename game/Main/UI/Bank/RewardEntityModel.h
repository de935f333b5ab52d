#pragma once
// One reward icon of a pack or offer: the count as shown ("x2" for a
// booster, "100" otherwise), the icon, and whether the count shows.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"

namespace game {

class RewardEntityModel : public Observable {
 public:
  std::string Count;
  std::shared_ptr<AsyncSprite> Icon;
  bool IsTextShowing = true;
};

}  // namespace game
