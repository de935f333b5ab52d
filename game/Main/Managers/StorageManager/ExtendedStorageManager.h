#pragma once
// The store as installed: StorageManager plus the public AddEntity of the
// reward flies and the board-game event. The composition root installs the
// one object under this key and under StorageManager.
#include "Main/Managers/StorageManager/StorageManager.h"

namespace game {

class ExtendedStorageManager : public StorageManager {
 public:
  // Adds the entity's count to its kind (a negative count raises
  // NotSupportedError).
  void AddEntity(const Entity& entity) { AddEntityInternal(entity); }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ExtendedStorageManager, "Game.Managers.ExtendedStorageManager")
