/*
 * Decides when the login reward and its offer enter the lobby queue, with one saved slot recording
 * that the reward was given. GenerateAutoOpenActions builds a two-stage sequence: the first stage
 * hands out the gift window, the second marks the collection. GenerateAutoOpenWinActions passes a
 * condition to the shared offer helper. Both conditions read the slot, so neither holds once it is
 * 1.
 */
#include "Main/Managers/FacebookLoginRewardManager/FacebookLoginRewardManager.h"

#include "Main/Config/GameConfig.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/FacebookManager/FacebookManager.h"
#include "Main/Managers/SocialRewards/ILobbySteps.h"
#include "Main/Managers/SocialRewards/IWindowEvents.h"
#include "Main/Managers/SocialRewards/SocialRewardSteps.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/UserManager/UserManager.h"

namespace game {

void FacebookLoginRewardManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&FacebookLoginRewardManager::_dataManager, &FacebookLoginRewardManager::_gameConfig,
                &FacebookLoginRewardManager::_facebookManager, &FacebookLoginRewardManager::_userManager,
                &FacebookLoginRewardManager::_eventsManager, &FacebookLoginRewardManager::_lobbySteps);
}

void FacebookLoginRewardManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  // A null argument keeps the injected configuration. GetRewardEntities and the win condition
  // dereference _gameConfig, so one of the two sources must supply it.
  if (gameConfig != nullptr) _gameConfig = gameConfig;
}

bool FacebookLoginRewardManager::IsRewardCollected() {
  return _dataManager->LoadInt(DataType::IsFacebookLoginRewardWasCollected) == 1;
}

FacebookLoginRewardManager::EntityList FacebookLoginRewardManager::GetRewardEntities() const {
  return {std::make_shared<Entity>(EntityType::Gems,
                                   SocialRewardSteps::Count(*_gameConfig, GameParam::FBLoginRewardGems)),
          std::make_shared<Entity>(
              EntityType::UnlimitedLives,
              SocialRewardSteps::Count(*_gameConfig, GameParam::FBLoginRewardUnlimitedLives))};
}

void FacebookLoginRewardManager::HandleRewardCollecting() {
  // The slot is written before the event, so a listener that asks IsRewardCollected already gets
  // true.
  _dataManager->SaveInt(DataType::IsFacebookLoginRewardWasCollected, 1);
  REWARD_COLLECTED.Invoke();
}

ActionSequence FacebookLoginRewardManager::GenerateAutoOpenActions() {
  // The stage counter lives in the lambda, so each returned sequence counts for itself. It holds a
  // plain this and must not outlive the manager.
  return ActionSequence([this, stage = 0]() mutable -> ActionSequence::Step {
    switch (stage++) {
      case 0:
        // A null step ends the sequence and the consumer must stop there: stage is already 1, and
        // another call of this lambda would mark the reward collected without a gift.
        if (!_facebookManager->IsLoggedIn() || IsRewardCollected()) return nullptr;
        return _lobbySteps->OpenGiftWindow(WindowPopUp::RewardsCollectPopup, GetRewardEntities(), false);
      case 1:
        // The gift step is in the consumer's hands.
        HandleRewardCollecting();
        return nullptr;
      default:
        return nullptr;
    }
  });
}

ActionSequence FacebookLoginRewardManager::GenerateAutoOpenWinActions(bool isProgressLevelChanged) {
  return SocialRewardSteps::OfferAfterWin(
      *_eventsManager, *_lobbySteps, WindowPopUp::FacebookLoginRewardPopup, [this, isProgressLevelChanged] {
        // Equality, not a threshold: with a configured level of 10, the win that reaches 10 passes
        // and the one that reaches 11 does not.
        return isProgressLevelChanged &&
               _userManager->Level() ==
                   SocialRewardSteps::Count(*_gameConfig, GameParam::FBLoginRewardPopupAutoOpenLevel) &&
               !IsRewardCollected();
      });
}

}  // namespace game
