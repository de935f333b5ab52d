/*
 * Binds an item and its three object lists to template names; the names count from 1 but shop
 * levels from 0, so level 0 uses Level1ActiveObjects.
 */
#include "Restaurant/Level/Modules/Upgrades/UnlockedToolData.h"

#include "engine/Scene/GameObject.h"

namespace game {

void UnlockedToolData::DeclareRecordFields(engine::RecordFields<UnlockedToolData>& f) {
  f.Add("Type", &UnlockedToolData::Type);
  f.Add("Level1ActiveObjects", &UnlockedToolData::Level1ActiveObjects);
  f.Add("Level2ActiveObjects", &UnlockedToolData::Level2ActiveObjects);
  f.Add("Level3ActiveObjects", &UnlockedToolData::Level3ActiveObjects);
}

}  // namespace game
