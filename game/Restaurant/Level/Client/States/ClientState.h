#pragma once
// Base of a customer's states. The customer's own injector fills the owning
// controller and the level's services each time the state is entered.
#include "Main/Core/Inject.h"
#include "Main/Core/State.h"
#include "engine/Math/Vector3.h"
#include "engine/Tween/Tween.h"

namespace game {

class AudioManager;
class ClientController;
class GameConfig;
class GameManager;
class LevelView;
class Timer;

class ClientState : public State {
 public:
  using State::Initialize;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  // The view, null when the customer has none.
  class ClientView* View() const;
  // The walking speed of customers, world units per second.
  float WalkingSpeed() const;
  // Walks the view in a straight line to the point (its z kept) at the
  // walking speed, linear, and sets the target position; the tween's target
  // is the view's transform. An empty tween without a view.
  engine::Tween WalkTo(const engine::Vector3& point);

  ClientController* _client = nullptr;
  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  LevelView* _levelView = nullptr;
  GameConfig* _gameConfig = nullptr;
  AudioManager* _audioManager = nullptr;
};

}  // namespace game
