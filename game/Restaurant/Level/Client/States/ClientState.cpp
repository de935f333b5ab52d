/*
 * Gives the customer states their injected services, a null-tolerant way to the view and the
 * straight walk that the walking states share.
 */
#include "Restaurant/Level/Client/States/ClientState.h"

#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"

namespace game {

void ClientState::CollectInjectFields(Inject& inject) const {
  State::CollectInjectFields(inject);
  inject.Fields(&ClientState::_client, &ClientState::_gameManager, &ClientState::_timer,
                &ClientState::_levelView, &ClientState::_gameConfig, &ClientState::_audioManager);
}

ClientView* ClientState::View() const {
  return _client != nullptr ? _client->View() : nullptr;
}

float ClientState::WalkingSpeed() const {
  return _gameConfig != nullptr ? _gameConfig->GetValue(GameParam::WalkingSpeed) : 0.0f;
}

engine::Tween ClientState::WalkTo(const engine::Vector3& point) {
  ClientView* view = View();
  if (view == nullptr) return {};
  engine::Transform* transform = view->GetTransform();
  const engine::Vector3 from = transform->Position();
  // Keeping the view's own z leaves its depth alone, and the distance below is measured in x and y
  // only, so depth never lengthens a walk.
  const engine::Vector3 to{point.x, point.y, from.z};
  _client->TargetPosition = {to.x, to.y};
  const float distance = engine::Vector2::Distance({from.x, from.y}, {to.x, to.y});
  const float speed = WalkingSpeed();
  // A 6 unit walk at speed 2 takes 3 seconds. A speed of zero, which is also what a missing config
  // gives, yields duration 0 instead of a division by zero.
  const float duration = speed > 0 ? distance / speed : 0.0f;
  return engine::TransformTweens::Move(transform, to, duration)
      .SetEase(engine::Ease::Linear)
      .SetTarget(transform);
}

}  // namespace game
