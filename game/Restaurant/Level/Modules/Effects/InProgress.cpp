/*
 * Registers the record's three fields by name, so that a template can fill in each pair.
 */
#include "Restaurant/Level/Modules/Effects/InProgress.h"

#include "engine/Scene/GameObject.h"

namespace game {

void InProgress::DeclareRecordFields(engine::RecordFields<InProgress>& f) {
  f.Add("InProgressObject", &InProgress::InProgressObject);
  f.Add("CheckObject", &InProgress::CheckObject);
  f.Add("IsAction", &InProgress::IsAction);
}

}  // namespace game
