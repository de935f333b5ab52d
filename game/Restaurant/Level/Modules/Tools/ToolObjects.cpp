/*
 * Null-tolerant setters that read the current state first, so the engine's setter runs only on a
 * real change.
 */
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"

#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"

namespace game {

void ToolObjects::SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
}

// Only the renderer is checked for null; a null sprite is a value like another and replaces a
// shown one.
void ToolObjects::SetSprite(engine::SpriteRenderer* renderer, const std::shared_ptr<engine::Sprite>& sprite) {
  if (renderer != nullptr && renderer->GetSprite() != sprite) renderer->SetSprite(sprite);
}

}  // namespace game
