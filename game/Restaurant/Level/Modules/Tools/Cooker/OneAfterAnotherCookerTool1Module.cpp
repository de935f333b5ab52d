/*
 * Decides at each countdown step whether a pan can be touched, by giving its renderer either its
 * collider's bounds or empty ones.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/OneAfterAnotherCookerTool1Module.h"

#include "Main/Managers/InputManager/InputManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "engine/Physics2D/Collider2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Runtime/Time.h"

namespace game {

void OneAfterAnotherCookerTool1Module::CheckOnColliderEnabling(BaseCookerModel& cooker, int index) {
  if (engine::Time::TimeScale() > 1) return;
  const auto& colliders = _oneAfterAnotherView->CookerCollider2Ds;
  // A pan without a collider keeps the bounds it already has.
  if (index < 0 || index >= static_cast<int>(colliders.size()) || colliders[index] == nullptr) return;
  const float duration = cooker.Duration;
  // With BurntDuration 5, food at 7 blocks touches and food at 4 takes them; an empty pan at 4
  // blocks them until its countdown reaches 0.
  const bool cooked = !cooker.IsEmpty() && duration > 0 && duration <= cooker.BurntDuration;
  const bool touchable = cooked || duration <= 0;
  _inputManager->ChangeBoundsForRenderer(_oneAfterAnotherView->SrCookers[index],
                                         touchable ? colliders[index]->GetBounds() : kZeroBounds);
}

}  // namespace game
