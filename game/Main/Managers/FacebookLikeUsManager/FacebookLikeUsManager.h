#pragma once
// The one-time reward for opening the game's community page from the
// like-us offer: unlimited lives (FBLikeUsReward), collected once (slot
// IsFBLikeUsRewardWasCollected holds 1). After the win that reaches level
// FBLikeUsPopupAutoOpenLevel it queues the offer (a pending window event,
// offered after any later win until it is shown).
//
//   _likeUs->FireLikeClick();                   // the offer's like button
//   _likeUs->HandleCommunityPageWasOpened();    // shows and grants, the first time only
//
// Injected: DataManager, GameConfig, UserManager, IWindowEvents (the events
// service), ILobbySteps (the lobby's steps), IRewardShower (the store).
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
class GameConfig;
class ILobbySteps;
class IRewardShower;
class IWindowEvents;
class UserManager;

class FacebookLikeUsManager : public Manager {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  OneListener<> LIKE_CLICK;

  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  bool IsRewardCollected();
  // UnlimitedLives.
  EntityList GetRewards() const;
  void HandleCommunityPageWasOpened();
  void FireLikeClick() { LIKE_CLICK.Invoke(); }
  ActionSequence GenerateAutoOpenWinActions(bool isProgressLevelChanged);

 protected:
  // Out of line: the services are only declared here.
  void CollectInjectFields(Inject& inject) const override;

  DataManager* _dataManager = nullptr;
  const GameConfig* _gameConfig = nullptr;
  UserManager* _userManager = nullptr;
  IWindowEvents* _eventsManager = nullptr;
  ILobbySteps* _lobbySteps = nullptr;
  IRewardShower* _storageManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FacebookLikeUsManager, "Game.Managers.FacebookLikeUsManager")
