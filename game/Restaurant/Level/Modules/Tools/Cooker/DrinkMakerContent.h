#pragma once
// The fill pictures of a drink container at one upgrade level: the renderer
// that shows the fill and its stage sprites from empty to full. A value
// record of the scene.
#include <memory>
#include <vector>

#include "engine/Resources/FieldTraits.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct DrinkMakerContent {
  engine::SpriteRenderer* SrFillStage = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> SprtFillStages;

  static void DeclareRecordFields(engine::RecordFields<DrinkMakerContent>& f);
};

}  // namespace game
