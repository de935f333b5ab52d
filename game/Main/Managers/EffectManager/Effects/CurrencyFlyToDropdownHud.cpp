/*
 * Aims the inherited currency flight at dropdown slots instead of the ordinary HUD counters.
 * RunEntity asks the mediator for the slot, measures its target and hands the arc to the base
 * class's FlyIcons, which creates and tracks the icons.
 */
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToDropdownHud.h"

#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/UI/MoveableBehaviour.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/RectTransform.h"

namespace game {

CurrencyFlyToDropdownHud::CurrencyFlyToDropdownHud(IDropdownHudSlots* mediator, EntityList entities,
                                                   bool isSimultaneously)
    : CurrencyFlyToHudAction(std::move(entities), isSimultaneously), _mediator(mediator) {}

engine::Sequence CurrencyFlyToDropdownHud::RunEntity(const Entity& entity) {
  const EntityType kind = entity.Id;
  DropdownHudSlot slot;
  if (_mediator != nullptr) {
    if (!_mediator->IsDropdownHudByEntity(kind))
      Log::Warning(Channel::UI, kMissingPlace + engine::EnumName(kind));
    slot = _mediator->GetDropdownHudByEntity(kind);
  }
  engine::Vector3 target = CameraStart(0.0f);
  engine::Vector2 size;
  // The fly target is measured with the slot at its StartPosition, then the slot goes to its
  // EndPosition. Measuring after that second move would aim the icons at the wrong place.
  if (slot.moveable != nullptr)
    slot.moveable->GetTransform()->SetLocalPosition(slot.moveable->StartPosition());
  if (slot.toFlyTransform != nullptr) {
    target = slot.toFlyTransform->Position();
    size = slot.toFlyTransform->SizeDelta();
  }
  if (slot.moveable != nullptr) slot.moveable->GetTransform()->SetLocalPosition(slot.moveable->EndPosition());
  const Positions path = ArcPath(CameraStart(target.z), target);
  // Apples use their own popup sprite; other kinds use their enum name.
  const std::string sprite = kind == EntityType::Apple ? kNameApple : engine::EnumName(kind);
  return FlyIcons(kind, GetCountEntity(kind, entity.Count), path, size, EntitySprite(sprite));
}

}  // namespace game
