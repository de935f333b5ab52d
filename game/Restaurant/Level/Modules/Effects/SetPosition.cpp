/*
 * Registers the record's three members under string names, which are separate from the C++ names
 * and do not follow a rename.
 */
#include "Restaurant/Level/Modules/Effects/SetPosition.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void SetPosition::DeclareRecordFields(engine::RecordFields<SetPosition>& f) {
  f.Add("ObjectToPosition", &SetPosition::ObjectToPosition);
  f.Add("Transforms", &SetPosition::Transforms);
  f.Add("ItemUpgradeType", &SetPosition::ItemUpgradeType);
}

}  // namespace game
