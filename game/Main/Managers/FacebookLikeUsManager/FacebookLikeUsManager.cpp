/*
 * Grants unlimited lives once for opening the community page, and offers the matching popup after
 * a win. A stored flag links the two: it is set when the reward is given, and from then on blocks
 * both a second reward and the offer. The reward size and the offer level come from the game
 * config.
 */
#include "Main/Managers/FacebookLikeUsManager/FacebookLikeUsManager.h"

#include "Main/Config/GameConfig.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/SocialRewards/ILobbySteps.h"
#include "Main/Managers/SocialRewards/IRewardShower.h"
#include "Main/Managers/SocialRewards/IWindowEvents.h"
#include "Main/Managers/SocialRewards/SocialRewardSteps.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/UserManager/UserManager.h"

namespace game {

void FacebookLikeUsManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&FacebookLikeUsManager::_dataManager, &FacebookLikeUsManager::_gameConfig,
                &FacebookLikeUsManager::_userManager, &FacebookLikeUsManager::_eventsManager,
                &FacebookLikeUsManager::_lobbySteps, &FacebookLikeUsManager::_storageManager);
}

void FacebookLikeUsManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  // A null config leaves the injected one in place.
  if (gameConfig != nullptr) _gameConfig = gameConfig;
}

bool FacebookLikeUsManager::IsRewardCollected() {
  // Any stored value other than 1 counts as not collected.
  return _dataManager->LoadInt(DataType::IsFBLikeUsRewardWasCollected) == 1;
}

// Needs a game config, which is dereferenced without a check.
FacebookLikeUsManager::EntityList FacebookLikeUsManager::GetRewards() const {
  return {std::make_shared<Entity>(EntityType::UnlimitedLives,
                                   SocialRewardSteps::Count(*_gameConfig, GameParam::FBLikeUsReward))};
}

void FacebookLikeUsManager::HandleCommunityPageWasOpened() {
  if (IsRewardCollected()) return;
  _storageManager->ShowEntities(GetRewards(), nullptr, false);
  _dataManager->SaveInt(DataType::IsFBLikeUsRewardWasCollected, 1);
}

ActionSequence FacebookLikeUsManager::GenerateAutoOpenWinActions(bool isProgressLevelChanged) {
  // The condition captures this manager, so the manager must outlive the returned sequence if that
  // still holds the condition.
  return SocialRewardSteps::OfferAfterWin(
      *_eventsManager, *_lobbySteps, WindowPopUp::FacebookLikeUsPopup, [this, isProgressLevelChanged] {
        return !IsRewardCollected() && isProgressLevelChanged &&
               _userManager->Level() ==
                   SocialRewardSteps::Count(*_gameConfig, GameParam::FBLikeUsPopupAutoOpenLevel);
      });
}

}  // namespace game
