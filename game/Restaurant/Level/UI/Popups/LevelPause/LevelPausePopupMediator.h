#pragma once
// The pause popup (LevelPausePopUp): the level stands still behind it while
// the player switches sound, music and vibration, changes the discard mode
// and adds boosters. Continue (also the close button and the back key)
// closes the popup first and then pays for the boosters chosen here, one of
// each, and applies them in increasing booster order (BOOSTER_SELECTED);
// boosters chosen before (at the level start or an earlier continue) stay
// chosen and are not paid again. Lobby closes every window, drops the
// boosters chosen here and asks the quit confirmation (AreYouSurePopup).
//
// One mediator serves every level: the level's GameManager comes from the
// Context at every showing (and again for the continue, which runs after
// Hide dropped it); the model lives from one showing to the next.
//
// Injected: Context, StorageManager, BoosterManager, SettingManager,
// LocalizationManager, HintManager, GameView, UILinkManager, GameConfig,
// LiveOpsManager, MapManager, UserManager.
#include <memory>
#include <string>

#include "Main/Config/LevelInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/LevelPause/DiscardModel.h"
#include "Restaurant/Level/UI/Popups/LevelPause/DiscardView.h"
#include "Restaurant/Level/UI/Popups/LevelPause/LevelPausePopupView.h"
#include "engine/Scene/Object.h"

namespace game {

class BoosterManager;
class Context;
class GameConfig;
class GameManager;
class GameView;
class HintManager;
class LiveOpsManager;
class LocalizationManager;
class MapManager;
class SettingManager;
class StorageManager;
class UILinkManager;
class UserManager;

class LevelPausePopupMediator : public BaseWindowMediator<LevelPausePopupView> {
 public:
  static constexpr const char* kLevel = "level";
  static constexpr const char* kLevelTitleDelimiter = ": ";
  static constexpr const char* kLocalizationExit = "exit";
  static constexpr const char* kLocalizationContinue = "language_button_continue";
  static constexpr const char* kLocalizationRecommended = "recommended";
  static constexpr const char* kLocalizationDiscardTitle = "discard_title";
  static constexpr const char* kLocalizationQuickTapText = "quick_tap";

  bool IsAccessClose() const override { return false; }
  // A copy of the running level's LevelInfo.
  LevelInfo CurrentLevelInfo() const;
  const std::shared_ptr<LevelPauseModel>& Model() const { return _model; }
  const std::shared_ptr<DiscardModel>& Discard() const { return _discardModel; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

  // While the win streak runs and its constraints hold for the player's
  // level, the slots its reached steps name show their timed form.
  void TryConvertBoosterToTemporaryLevelPause(LevelPauseModel& model);

 private:
  std::shared_ptr<GameManager> Level() const;
  std::string Text(const std::string& key) const;
  std::shared_ptr<LevelPauseModel> CreateModel();
  void InitializeDiscardView();
  void Link(bool link);
  void ClickBooster(SelectBoosterView& slot);
  void OnInputReceived(PauseInput input, const std::any& argument);
  void OnCloseClicked();
  void OnEntityChanged(EntityType type);
  void OnBoosterSelectAndApply(BoosterType boosterType);
  void OnUpdateDiscardMode();
  void OnWindowOpened(WindowPopUp window);
  void OnOpenDiscardPopup();

  Context* _context = nullptr;
  StorageManager* _storageManager = nullptr;
  BoosterManager* _boosterManager = nullptr;
  SettingManager* _settingManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  GameView* _gameView = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  LiveOpsManager* _liveOpsManager = nullptr;
  MapManager* _mapManager = nullptr;
  UserManager* _userManager = nullptr;

  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<LevelPauseModel> _model;
  std::shared_ptr<DiscardModel> _discardModel;
  LevelPausePopupView* _subscribedView = nullptr;
  engine::WeakRef<DiscardView> _subscribedDiscard;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelPausePopupMediator, "Game.Restaurant.LevelPausePopupMediator")
