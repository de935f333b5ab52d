/*
 * Registers the slot record's members under the names that template data uses; the strings must
 * stay in step with that data.
 */
#include "Main/UI/Hud/Lobby/DropdownHudType.h"

#include "Main/UI/MoveableBehaviour.h"
#include "engine/Scene/RectTransform.h"

namespace game {

void DropdownHudType::DeclareRecordFields(engine::RecordFields<DropdownHudType>& f) {
  f.Add("EntityType", &DropdownHudType::EntityType);
  f.Add("MoveableBehaviour", &DropdownHudType::MoveableBehaviour);
  f.Add("ToFlyTransform", &DropdownHudType::ToFlyTransform);
}

}  // namespace game
