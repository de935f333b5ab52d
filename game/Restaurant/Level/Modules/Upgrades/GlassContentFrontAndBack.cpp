/*
 * Binds the two renderers and two sprites of a glass record to their template names; the renderers
 * are plain pointers the record never deletes, while the sprites are shared.
 */
#include "Restaurant/Level/Modules/Upgrades/GlassContentFrontAndBack.h"

#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

void GlassContentFrontAndBack::DeclareRecordFields(engine::RecordFields<GlassContentFrontAndBack>& f) {
  f.Add("FrontSpriteRenderer", &GlassContentFrontAndBack::FrontSpriteRenderer);
  f.Add("BackSpriteRenderer", &GlassContentFrontAndBack::BackSpriteRenderer);
  f.Add("FrontSprite", &GlassContentFrontAndBack::FrontSprite);
  f.Add("BackSprite", &GlassContentFrontAndBack::BackSprite);
}

}  // namespace game
