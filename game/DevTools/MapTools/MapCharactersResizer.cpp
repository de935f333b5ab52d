/*
 * Resizes the first child and leaves the listed object's own scale alone; entries that are gone or
 * childless are skipped.
 */
#include "DevTools/MapTools/MapCharactersResizer.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game::DevTools {

void MapCharactersResizer::ChangeSize() {
  for (const auto& character : _charactersToChange) {
    engine::GameObject* go = character.Get();
    if (go == nullptr || go->GetTransform()->ChildCount() == 0) continue;
    go->GetTransform()->GetChild(0)->SetLocalScale(_scale);
  }
}

}  // namespace game::DevTools
