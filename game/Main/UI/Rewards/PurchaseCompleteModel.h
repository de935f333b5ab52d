#pragma once
// One reward tile's data: the entity type and count, the count as shown, the
// icon, and how many seconds after it is bound the tile pops in.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class PurchaseCompleteModel : public Observable {
 public:
  EntityType Type = EntityType::None;
  int Count = 0;
  std::string CountText;
  std::shared_ptr<AsyncSprite> Icon;
  float TimeToShow = 0.0f;
};

}  // namespace game
