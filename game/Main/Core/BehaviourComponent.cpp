/*
 * Gives views their text form and their release-once teardown.
 */
#include "Main/Core/BehaviourComponent.h"

#include "engine/Core/TypeNames.h"

namespace game {

std::string BehaviourComponent::ToString() const {
  return Name() + " (" + engine::TypeNames::FullOfObject(*this) + ")";
}

void BehaviourComponent::OnComponentDestroyed() {
  if (!_released) OnReleaseResources();
  // Set after the hook, which therefore still sees false.
  _released = true;
}

}  // namespace game
