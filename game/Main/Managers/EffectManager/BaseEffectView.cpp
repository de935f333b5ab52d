/*
 * Places an effect view by writing straight to its own transform.
 */
#include "Main/Managers/EffectManager/BaseEffectView.h"

#include "engine/Scene/Transform.h"

namespace game {

void BaseEffectView::SetPosition(const engine::Vector3& position) {
  GetTransform()->SetPosition(position);
}

}  // namespace game
