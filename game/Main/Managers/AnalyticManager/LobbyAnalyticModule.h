#pragma once
// The analytics of the lobby, for as long as it is shown: the base module's
// events, and the chests opened on the map, customer characters acquired,
// coins earned, achievements collected, the rate-us and like-us answers and
// lives back at their maximum. Entering the lobby starts a fresh count of
// attempts and boosters for the next level.
//
// Injected: LivesManager, AchievementsManager, RateUsManager,
// FacebookLikeUsManager, and the base module's services.
#include <string>

#include "Main/Managers/AnalyticManager/BaseAnalyticModule.h"

namespace game {

class AchievementsManager;
class FacebookLikeUsManager;
class LivesManager;
class RateUsManager;

class LobbyAnalyticModule final : public BaseAnalyticModule {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnLivesCountChanged(int count);
  void OnCollectTask(std::string name);
  void OnLobbyEntityChanged(EntityType type, int delta);
  void OnRateUsCloseClick();
  void OnRateUsLikeClick();
  void OnRateUsDontLikeClick();
  void OnLikeUsClick();
  void OnOpenChest(int restaurantIndex, int groupIndex, bool isLastInGroup);

  LivesManager* _livesManager = nullptr;
  AchievementsManager* _achievementsManager = nullptr;
  RateUsManager* _rateUsManager = nullptr;
  FacebookLikeUsManager* _facebookLikeUsManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyAnalyticModule, "Game.Analytic.LobbyAnalyticModule")
