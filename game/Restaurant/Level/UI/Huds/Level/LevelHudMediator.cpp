#include "Restaurant/Level/UI/Huds/Level/LevelHudMediator.h"

#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"

namespace game {

LevelHudMediator::LevelHudMediator(std::shared_ptr<GameManager> gameManager, engine::Transform* layer)
    : _gameManager(std::move(gameManager)), _layer(layer) {}

LevelHudMediator::~LevelHudMediator() {
  Hide();
}

void LevelHudMediator::Show() {
  if (_isShowed) return;
  _isShowed = true;
  if (engine::Transform* layer = _layer.Get()) {
    _mainGoal = engine::GameObject::CreateWithRect(kMainGoalName, layer);
    engine::RectTransform* rect = _mainGoal->GetRectTransform();
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetAnchoredPosition({0, -60});
    rect->SetSizeDelta({80, 80});
  }
  _gameManager->START_ADD_DURATION_VALUE_ANIMATION.Add(
      {this, &LevelHudMediator::OnStartAddDurationValueAnimation});
}

void LevelHudMediator::Hide() {
  if (!_isShowed) return;
  _isShowed = false;
  _gameManager->START_ADD_DURATION_VALUE_ANIMATION.Remove(
      {this, &LevelHudMediator::OnStartAddDurationValueAnimation});
  if (engine::GameObject* mainGoal = _mainGoal.Get()) engine::GameObject::Destroy(mainGoal);
  _mainGoal.Reset();
}

engine::RectTransform* LevelHudMediator::GetMainGoalTransform() const {
  engine::GameObject* mainGoal = _mainGoal.Get();
  return mainGoal != nullptr ? mainGoal->GetRectTransform() : nullptr;
}

void LevelHudMediator::OnStartAddDurationValueAnimation(int value) {
  const std::shared_ptr<GameManager> keep = _gameManager;
  keep->FireAddDurationObjectiveValue(value);
  keep->FireGameEndDecision(GameEndDecision::Continue);
}

}  // namespace game
