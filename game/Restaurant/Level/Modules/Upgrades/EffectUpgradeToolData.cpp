/*
 * Maps the record's template names to its members.
 */
#include "Restaurant/Level/Modules/Upgrades/EffectUpgradeToolData.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void EffectUpgradeToolData::DeclareRecordFields(engine::RecordFields<EffectUpgradeToolData>& f) {
  f.Add("Type", &EffectUpgradeToolData::Type);
  f.Add("Item", &EffectUpgradeToolData::Item);
  // The names count from 1 but shop levels from 0: PositionLevel1 serves level 0, PositionLevel3
  // level 2.
  f.Add("PositionLevel1", &EffectUpgradeToolData::PositionLevel1);
  f.Add("PositionLevel2", &EffectUpgradeToolData::PositionLevel2);
  f.Add("PositionLevel3", &EffectUpgradeToolData::PositionLevel3);
}

}  // namespace game
