#pragma once
// The one-time reward for the first social-network login of a profile: gems
// (FBLoginRewardGems) and unlimited lives (FBLoginRewardUnlimitedLives),
// collected once (slot IsFacebookLoginRewardWasCollected holds 1). It feeds
// the lobby queue: the gift window on the first lobby visit after the login,
// and, after the win that reaches level FBLoginRewardPopupAutoOpenLevel, the
// reward offer (a pending window event, offered after any later win until
// it is shown).
//
//   for (auto steps = _loginReward->GenerateAutoOpenActions(); auto step = steps.Next();) Queue(step);
//
// The sequences are lazy: the reward is marked collected only when the step
// after the gift is asked for. Configuration values are read as numbers and
// truncated toward zero.
//
// Injected: DataManager, GameConfig, FacebookManager, UserManager,
// IWindowEvents (the events service), ILobbySteps (the lobby's steps).
// Main thread only.
#include <memory>
#include <vector>

#include "Main/Core/ActionSequence.h"
#include "Main/Core/Entity.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"

namespace game {

class DataManager;
class FacebookManager;
class GameConfig;
class ILobbySteps;
class IWindowEvents;
class UserManager;

class FacebookLoginRewardManager : public Manager {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  OneListener<> REWARD_COLLECTED;

  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  bool IsRewardCollected();
  // Gems, then UnlimitedLives.
  EntityList GetRewardEntities() const;
  // Marks the reward collected and raises REWARD_COLLECTED.
  void HandleRewardCollecting();
  // The first lobby visit: the gift window while signed in with the social
  // network and not collected.
  ActionSequence GenerateAutoOpenActions();
  // After a win: the reward offer.
  ActionSequence GenerateAutoOpenWinActions(bool isProgressLevelChanged);

 protected:
  // Out of line: the services are only declared here.
  void CollectInjectFields(Inject& inject) const override;

  DataManager* _dataManager = nullptr;
  const GameConfig* _gameConfig = nullptr;
  FacebookManager* _facebookManager = nullptr;
  UserManager* _userManager = nullptr;
  IWindowEvents* _eventsManager = nullptr;
  ILobbySteps* _lobbySteps = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FacebookLoginRewardManager, "Game.Managers.FacebookLoginRewardManager")
