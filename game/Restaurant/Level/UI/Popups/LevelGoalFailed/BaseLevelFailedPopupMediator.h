#pragma once
// What the three goal-failed offers (SecondChancePopup, ThirtySecondsPopup,
// ThreeCustomersPopup) share: the level ended without a win and the offer
// shows the booster that saves it. The player uses an owned one, buys one for
// gems (or goes to the gems bank when short) or wins one by a rewarded ad;
// each continues the level and closes the offer. Closing gives the level up
// (GameEndDecision::Fail), except that the first close press shows the cloud
// hint instead while a running event has something to lose. The subclasses
// choose the booster and the failure and apply the booster.
//
// The ad placement: "second_chance_ad" for a broken secondary goal, else
// "1_customer_ad" on a customers level and "10_seconds_ad" otherwise.
//
// The ad check of an opening is made once, at its first build: asking again
// (a store change rebuilds the model) would stamp the placement's cool-down
// and hide the watch button. A booster that no bank row sells is not for
// sale: no buy button, one warning per opening.
//
// Injected: SpriteManager, StorageManager, GameConfig, LocalizationManager,
// Context (the level's GameManager and LiveOpsGameManager at each use),
// UILinkManager, PrefabManager, GameView, OfflineModeManager, AdsManager,
// Injector, PurchaseDealBoostersManager. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/DurationObjectiveType.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupView.h"
#include "engine/Scene/Object.h"

namespace game {

class AdsManager;
class Context;
class GameConfig;
class GameManager;
class GameView;
class Injector;
class LiveOpsLevelGoalFailedView;
class LocalizationManager;
class OfflineModeManager;
class PrefabManager;
class PrefabResult;
class PurchaseDealBoostersManager;
class SpriteManager;
class StorageManager;
class UILinkManager;

class BaseLevelFailedPopupMediator : public BaseWindowMediator<LevelGoalFailedPopupView> {
 public:
  static constexpr const char* kTitle = "_title";
  static constexpr const char* kUse = "use";
  static constexpr const char* kSecondChance = "{0}_level_failed_second_chance";
  static constexpr const char* kMissedSecondChance = "{0}_level_missed_failed_second_chance";
  static constexpr const char* kBoosterPath = "Currency/";
  static constexpr const char* kCloudTip = "cloud_tip";
  static constexpr const char* kLevelFailPrefabPath = "LiveOps/CloudHint";
  static constexpr const char* kLocalizationDefaultBoosterSeconds = "level_failed_default_booster_seconds";
  static constexpr const char* kLocalizationADSBoosterSeconds = "level_failed_ads_booster_seconds_custom";
  static constexpr const char* kLocalizationDefaultBoosterCustomers =
      "level_failed_default_booster_customers";
  static constexpr const char* kLocalizationADSBoosterCustomers = "level_failed_ads_booster_customers_custom";
  static constexpr const char* kLocalizationWatch = "level_failed_watch";
  static constexpr const char* kBoosterPlusFormat = "+{0}";
  static constexpr const char* kSecondChanceAd = "second_chance_ad";
  static constexpr const char* kTenSecondsAd = "10_seconds_ad";
  static constexpr const char* kOneCustomerAd = "1_customer_ad";

  // The ad placement of a failure on a level of that duration objective.
  static std::string PlacementOf(FailedType failed, DurationObjectiveType objective);

  // A level that must not lose an order continues with every order's
  // patience full again.
  static void UpdateCustomerOrders(GameManager& gameManager);

  bool IsAccessClose() const override { return false; }
  // The open offer's model; null while closed.
  const std::shared_ptr<LevelGoalFailedPopupModel>& Model() const { return _model; }
  // This opening's ad placement.
  std::string Placement() const;
  // The cloud hint of the current view (made at its first opening).
  LiveOpsLevelGoalFailedView* CloudHint() const { return _cloudHintView.Get(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void HideEnd() override;
  void OnCLOSE_CLICKED() override;

  // The subclass's booster and failure.
  virtual void CreateModel(LevelGoalFailedPopupModel& model) = 0;
  // The owned or bought booster, on the running level.
  virtual void ApplyBooster(GameManager& gameManager) = 0;
  // The booster won by the ad.
  virtual void ApplyADSBooster(GameManager& gameManager) = 0;

  std::shared_ptr<GameManager> Level() const;
  LevelInfo LevelInfoOfLevel() const;

  GameConfig* _gameConfig = nullptr;

 private:
  std::shared_ptr<LevelGoalFailedPopupModel> CreateModel();
  std::string Text(const std::string& key) const;
  void OnInputReceived(LevelGoalFailedInput input, const std::any& argument);
  void OnRewardedADSWatched(std::string key);
  void OnEntityChanged(EntityType type);
  void Continue();
  void CreateCloudHint();

  SpriteManager* _spriteManager = nullptr;
  StorageManager* _storageManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  Context* _context = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  PrefabManager* _prefabManager = nullptr;
  GameView* _gameView = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;
  AdsManager* _adsManager = nullptr;
  Injector* _injector = nullptr;
  PurchaseDealBoostersManager* _purchaseDealBoostersManager = nullptr;

  std::shared_ptr<LevelGoalFailedPopupModel> _model;
  std::vector<std::shared_ptr<Mediator<>>> _containerMediators;
  engine::WeakRef<LiveOpsLevelGoalFailedView> _cloudHintView;
  std::shared_ptr<PrefabResult> _cloudHintPrefab;
  LevelGoalFailedPopupView* _subscribedView = nullptr;
  // The ad answer of this opening, asked at its first build.
  bool _isAdsAsked = false;
  bool _isAds = false;
  bool _isPriceWarned = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseLevelFailedPopupMediator, "Game.Restaurant.BaseLevelFailedPopupMediator")
