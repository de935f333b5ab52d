#pragma once
// The final failed popup (LevelFailedPopup): the level is lost after the
// continue offers were declined. It shows the level's result and the coins
// the player keeps; Retry closes it and answers ShowRestart, Upgrade opens
// the kitchen shop of the level's restaurant above it, and the close button
// answers GoToLobbyFailed without closing it (the level's teardown does). A
// "second_chance_ad" reward that arrives meanwhile continues the level.
//
// The coins the level had earned were stored when it was given up; a second
// chance therefore starts the level's coins and combo coins from 0 again, so
// that the next win does not grant them a second time.
//
// The heart badge's tweens (id: this mediator) play again when the popup has
// opened over the paused level.
//
// Injected: SpriteManager, GameConfig, LocalizationManager, Context (the
// level's GameManager), EffectManager, UserManager, BadgeNotificationManager,
// LivesManager, GameView, Injector, UILinkManager, AudioManager, AdsManager.
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/LevelInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupView.h"

namespace game {

class AdsManager;
class AudioManager;
class BadgeNotificationManager;
class Context;
class CreateRopeIconMediatorsCommand;
class EffectManager;
class GameConfig;
class GameManager;
class GameView;
class Injector;
class LivesManager;
class LocalizationManager;
class SpriteManager;
class UILinkManager;
class UserManager;

class LevelFailedPopupMediator : public BaseWindowMediator<LevelFailedPopupView> {
 public:
  static constexpr const char* kLevel = "level";
  static constexpr const char* kLevelFailed = "level_failed";
  static constexpr const char* kRewards = "rewards";
  static constexpr const char* kTarget = "target";
  static constexpr const char* kUpgrade = "upgrade";
  static constexpr const char* kRetry = "retry";
  static constexpr const char* kLocalizationBoxUpgradeNotification = "recommended";
  static constexpr const char* kLevelTitleDelimiter = ": ";
  static constexpr const char* kSecondChanceAd = "second_chance_ad";

  bool IsAccessClose() const override { return false; }
  const std::shared_ptr<LevelFailedPopupModel>& Model() const { return _model; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void HideEnd() override;
  void OnCLOSE_CLICKED() override;

  // The command that makes the rope icons (tests script their events).
  virtual std::shared_ptr<CreateRopeIconMediatorsCommand> CreateRopeIconCommand();

 private:
  std::shared_ptr<GameManager> Level() const;
  std::string Text(const std::string& key) const;
  std::shared_ptr<LevelFailedPopupModel> CreateModel(const GameManager& level);
  void AnimateHeartBadge();
  void CheckUpdateBadge();
  void ReleaseRopeIcons();
  void OnInputReceived(LevelLostFailedInput input, const std::any& argument);
  void ViewOnCLOSE_CLICKED();
  void OnWindowPopupClose(WindowPopUp window);
  void OnWindowPopupOpen(WindowPopUp window);
  void OnRewardedWatched(std::string key);

  SpriteManager* _spriteManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  Context* _context = nullptr;
  EffectManager* _effectManager = nullptr;
  UserManager* _userManager = nullptr;
  BadgeNotificationManager* _badgeNotificationManager = nullptr;
  LivesManager* _livesManager = nullptr;
  GameView* _gameView = nullptr;
  Injector* _injector = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  AudioManager* _audioManager = nullptr;
  AdsManager* _adsManager = nullptr;

  LevelInfo _levelInfo;
  std::vector<std::shared_ptr<Mediator<>>> _containerMediators;
  std::shared_ptr<LevelFailedPopupModel> _model;
  std::shared_ptr<CreateRopeIconMediatorsCommand> _createRopeIconMediatorsCommand;
  LevelFailedPopupView* _subscribedView = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelFailedPopupMediator, "Game.Restaurant.LevelFailedPopupMediator")
