#pragma once
// What a flight into the lobby's dropdown HUD asks of the HUD: the slot of a
// kind (the first slot listing it, else the first slot) and whether any slot
// lists it. The dropdown HUD's mediator implements it.
#include "Main/Managers/EffectManager/Effects/DropdownHudSlot.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class IDropdownHudSlots {
 public:
  virtual ~IDropdownHudSlots() = default;
  virtual bool IsDropdownHudByEntity(EntityType type) const = 0;
  virtual DropdownHudSlot GetDropdownHudByEntity(EntityType type) const = 0;
};

}  // namespace game
