#pragma once
// What the sprite service needs of the map progress service: the coin
// currency of the map the player is on. The map service implements it and is
// installed under this type; tests install a double.
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class ICurrentCoinsProvider {
 public:
  virtual ~ICurrentCoinsProvider() = default;
  // Raises when the current map has no coin currency (the world map).
  virtual EntityType GetCurrentCoinsType() const = 0;
};

}  // namespace game
