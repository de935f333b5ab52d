#pragma once
// The base of a level dot's looks: creating one hides every look and star;
// entering one pops the dot in (scale 0 to 1 in 0.3 s, out-expo, id the
// dot's transform).
#include "Main/Map/LevelDots/BaseState.h"
#include "Main/Map/LevelDots/DotStates.h"
#include "engine/Math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class LevelDotView;

class LevelDotState : public BaseState {
 public:
  static constexpr float kScalingDuration = 0.3f;

  LevelDotState(BaseStateMachine* machine, LevelDotView* view);
  void Enter() override;
  virtual DotStates State() const = 0;

 protected:
  // Shows or hides a look (nothing for an absent one).
  static void Show(engine::GameObject* look, bool isShown);

  LevelDotView* _view;
  engine::Vector3 _startingScale = engine::Vector3::Zero();
  engine::Vector3 _finalScale = engine::Vector3::One();
};

}  // namespace game
