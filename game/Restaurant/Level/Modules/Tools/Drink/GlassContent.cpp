/*
 * Binds the record's sprite list to its field name so scene data can fill it.
 */
#include "Restaurant/Level/Modules/Tools/Drink/GlassContent.h"

#include "engine/Render/Sprite.h"

namespace game {

void GlassContent::DeclareRecordFields(engine::RecordFields<GlassContent>& f) {
  f.Add("SprtFillStages", &GlassContent::SprtFillStages);
}

}  // namespace game
