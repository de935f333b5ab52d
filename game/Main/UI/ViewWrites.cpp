/*
 * Forwards text and visibility writes to UI objects after an IsAlive check, so a dead or null
 * target is silently ignored.
 */
#include "Main/UI/ViewWrites.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"

namespace game {

void ViewWrites::Text(engine::Text* label, const std::string& text) {
  if (engine::Object::IsAlive(label)) label->SetText(text);
}

void ViewWrites::Show(engine::GameObject* object, bool shown) {
  if (engine::Object::IsAlive(object)) object->SetActive(shown);
}

}  // namespace game
