/*
 * Binds the names of a drink container's fill renderer and stage sprites to the record's members,
 * so scene data can fill them.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/DrinkMakerContent.h"

#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

void DrinkMakerContent::DeclareRecordFields(engine::RecordFields<DrinkMakerContent>& f) {
  f.Add("SrFillStage", &DrinkMakerContent::SrFillStage);
  f.Add("SprtFillStages", &DrinkMakerContent::SprtFillStages);
}

}  // namespace game
