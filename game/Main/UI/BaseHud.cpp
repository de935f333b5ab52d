/*
 * Shows or hides a view by switching its whole scene object.
 */
#include "Main/UI/BaseHud.h"

#include "engine/Scene/GameObject.h"

namespace game {

void BaseHud::SetIsActive(bool isActive) {
  GetGameObject()->SetActive(isActive);
}

}  // namespace game
