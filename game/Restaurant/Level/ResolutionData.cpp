/*
 * Binds the record's members to the field names used in the scene template.
 */
#include "Restaurant/Level/ResolutionData.h"

#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"

namespace game {

// The strings repeat the members' spelling, "VissibleRect" included; correcting one only here
// would no longer match templates that use it.
void ResolutionData::DeclareRecordFields(engine::RecordFields<ResolutionData>& f) {
  f.Add("TrCanvases", &ResolutionData::TrCanvases);
  f.Add("TrBackground", &ResolutionData::TrBackground);
  f.Add("TrTable", &ResolutionData::TrTable);
  f.Add("UIElements", &ResolutionData::UIElements);
  f.Add("VissibleRect", &ResolutionData::VissibleRect);
}

}  // namespace game
