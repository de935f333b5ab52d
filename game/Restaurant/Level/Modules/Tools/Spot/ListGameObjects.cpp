/*
 * Lets a list of scene objects be read as a one-key record.
 */
#include "Restaurant/Level/Modules/Tools/Spot/ListGameObjects.h"

#include "engine/Scene/GameObject.h"

namespace game {

void ListGameObjects::DeclareRecordFields(engine::RecordFields<ListGameObjects>& f) {
  f.Add("Objects", &ListGameObjects::Objects);
}

}  // namespace game
