#pragma once
// The lobby lives button: the lives service's one button model, refreshed on
// the lives events; while shown it drives the lives regeneration once a
// second (LivesManager::UpdateData, also once at Show). Life and
// UnlimitedLives rewards fly to its infinity icon; a landing life jellies
// the tab, landing unlimited lives pulse the first currency transform. A tap
// opens MoreLives.
//
//   _hudManager->ShowAdditional<LobbyButtonLivesHudMediator>();   // "Huds/LobbyButtonLives"
//
// Injected: LivesManager, GameConfig, Timer (and the base's services).
#include <memory>

#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/UI/Hud/Lobby/BaseLobbyHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyButtonLivesHudView.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class GameConfig;
class Timer;

class LobbyButtonLivesHudMediator : public BaseLobbyHudMediator<LobbyButtonLivesHudView> {
 public:
  LobbyButtonLivesModel* Model() const { return _model.get(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnLifeRespawnTimeChange(engine::TimeSpan duration);
  void OnLivesCountChanged(int count);
  void OnUnlimitedRespawnTimeChanged(engine::TimeSpan duration);
  void OnUnlimitedDurationLeftChanged(engine::TimeSpan duration);
  void OnFlyEnded(EntityType type);
  void OnLobbyHudScale(EntityType type);
  void OnClicked();
  void OnSecond();
  void Changed();

  LivesManager* _livesManager = nullptr;
  const GameConfig* _gameConfig = nullptr;
  Timer* _timer = nullptr;
  std::shared_ptr<LobbyButtonLivesModel> _model;
  bool _isShown = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyButtonLivesHudMediator, "Game.UI.LobbyButtonLivesHudMediator")
