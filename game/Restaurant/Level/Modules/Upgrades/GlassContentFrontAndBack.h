#pragma once
// The front and back pictures of a glass at one upgrade level. A value
// record: "FrontSpriteRenderer", "BackSpriteRenderer" (sprite renderers),
// "FrontSprite", "BackSprite" (sprites).
#include <memory>

#include "engine/Resources/FieldTraits.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct GlassContentFrontAndBack {
  engine::SpriteRenderer* FrontSpriteRenderer = nullptr;
  engine::SpriteRenderer* BackSpriteRenderer = nullptr;
  std::shared_ptr<engine::Sprite> FrontSprite;
  std::shared_ptr<engine::Sprite> BackSprite;

  static void DeclareRecordFields(engine::RecordFields<GlassContentFrontAndBack>& f);
};

}  // namespace game
