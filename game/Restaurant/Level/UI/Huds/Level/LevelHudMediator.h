#pragma once
// The level's goal HUD as far as the end of a level needs it: the point the
// continue boosters fly to (an empty rectangle at the top of the HUD layer)
// and the count-up of the seconds or customers a continue adds, which for now
// ends at once: DURATION_OBJECTIVE_VALUE_ADD(value), then the Continue
// decision. The drawn goal counters come with the level screen.
//
//   LevelHudMediator hud(gameManager, gameView->HudsLayer());
//   hud.Show(); ... hud.Hide();
#include <memory>

#include "engine/Scene/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class GameManager;

class LevelHudMediator {
 public:
  static constexpr const char* kMainGoalName = "LevelHudMainGoal";

  LevelHudMediator(std::shared_ptr<GameManager> gameManager, engine::Transform* layer);
  ~LevelHudMediator();
  LevelHudMediator(const LevelHudMediator&) = delete;
  LevelHudMediator& operator=(const LevelHudMediator&) = delete;

  void Show();
  void Hide();

  // Where the duration objective's icon sits; null without a layer.
  engine::RectTransform* GetMainGoalTransform() const;

 private:
  void OnStartAddDurationValueAnimation(int value);

  std::shared_ptr<GameManager> _gameManager;
  engine::WeakRef<engine::Transform> _layer;
  // The scene may take it down first.
  engine::WeakRef<engine::GameObject> _mainGoal;
  bool _isShowed = false;
};

}  // namespace game
