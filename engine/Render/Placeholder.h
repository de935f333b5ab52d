#pragma once
// Placeholder art: a rounded shape in a colour taken from the sprite's name,
// with a darker rim, labelled with the last part of the name.
#include <memory>
#include <string>

#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/ArtList.h"

namespace engine {

class Placeholder {
 public:
  // The colour for a name (stable across runs).
  static Color ColorFor(const std::string& name);
  static std::shared_ptr<Sprite> MakeSprite(const ArtEntry& entry);
};

}  // namespace engine
