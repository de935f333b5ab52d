#pragma once
// The fill pictures of a glass at one upgrade level, from empty to full. A
// value record of the scene.
#include <memory>
#include <vector>

#include "engine/Resources/FieldTraits.h"

namespace engine {
class Sprite;
}

namespace game {

struct GlassContent {
  std::vector<std::shared_ptr<engine::Sprite>> SprtFillStages;

  static void DeclareRecordFields(engine::RecordFields<GlassContent>& f);
};

}  // namespace game
