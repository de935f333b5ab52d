#pragma once
// The level start popup: every level starts here. Opened with [index of the
// group's first level, sub-level 0..2] (fewer arguments: the player's
// current group and its sub-level); it shows the level's title, stars,
// goals, jars and booster slots. Play spends a life and the chosen boosters
// and switches to the level's play state with this popup's model as the
// booster choice; without a life the popup closes and the more-lives popup
// opens for that level. The restart form (LevelRestartPopupMediator) is the
// same popup inside a lost level.
//
// Bad arguments: a level outside the list falls back to the player's current
// group and a sub-level outside 0..2 is clamped (both logged as errors); a
// jar whose sub-level is missing from the list (a short last group) is
// hidden, with a warning, and a tap on it does nothing.
//
// The model (and the win-streak flag) outlive Hide: the level reads the
// booster choice after CloseAll hid the popup. While the win-streak event
// counts for the level, the popup shows its corner, marks the slots that the
// reached streak steps make timed and hands those timed boosters to the
// level at Play.
#include <memory>
#include <vector>

#include "Main/Config/LevelInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/LiveOpsManager/LiveOpsModel.h"
#include "Main/Managers/LiveOpsManager/LiveOpsViewPlacement.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartInput.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartModel.h"

namespace game {

class BadgeNotificationManager;
class BoosterManager;
class CreateRopeIconMediatorsCommand;
class EffectManager;
class GameConfig;
class GameStateManager;
class HintManager;
class Injector;
class LiveOpsManager;
class LivesManager;
class LocalizationManager;
class MapManager;
class PerformanceManager;
class PrefabManager;
class SpriteManager;
class StorageManager;
class UILinkManager;
class UserManager;

template <class V>
class LevelStartPopupMediator : public BaseWindowMediator<V> {
 public:
  static constexpr const char* kLocalizationSelect = "select_boosters";
  static constexpr const char* kLocalizationPlay = "play";
  static constexpr const char* kLocalizationRecommend = "recommended";
  static constexpr const char* kLocalizationUpgrade = "upgrade";
  static constexpr const char* kLocalizationContinue = "language_button_continue";
  static constexpr const char* kJarRewardPath = "Currency/{0}";
  static constexpr const char* kJarBadgePath = "Jar/Badge/{0}";
  static constexpr const char* kLevel = "level";
  static constexpr const char* kLevelTitleDelimiter = ": ";
  static constexpr int kCountJars = 3;
  static constexpr float kHintDuration = 3.0f;

  bool IsAccessClose() const override { return !IsRestart(); }
  void Initialize(const Arguments& args) override;
  void Mediate(std::shared_ptr<PrefabResult> prefab, engine::Transform* parent) override;

  virtual bool IsRestart() const { return false; }
  // The chosen sub-level; tutorial triggers read it while the popup is up.
  virtual LevelInfo CurrentLevelInfo() const { return _levelInfo; }

  // This showing's model (kept after the popup closed).
  const std::shared_ptr<LevelStartModel>& Model() const { return _model; }
  int TargetLevelIndex() const { return _targetLevelIndex; }
  int SubLevelIndex() const { return _subLevelIndex; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void HideEnd() override;

  virtual void CreateLiveOpsMediator();
  virtual void OnInputReceived(LevelStartInput input, const std::any& argument);
  virtual void ClickBoosters(const std::any& argument);
  virtual std::shared_ptr<LevelStartModel> CreateModel();

  void OnWindowPopupClose(WindowPopUp window);
  void OnWindowPopupOpen(WindowPopUp window);
  void OnBoosterSelectAndApply(BoosterType boosterType);
  void CheckBadge();
  void OnEntityChanged(EntityType type);
  std::vector<std::shared_ptr<JarModel>> CreateJarModels();

  // The win-streak hooks: they change nothing while that event does not
  // count for this level (not running, or the group is not the player's
  // current map point).
  void ApplyConstraints();
  // The event's corner view, in the container. A corner template name made
  // of anything but letters, digits, "_" and "-", or one the template service
  // refuses, gives no corner and one warning.
  void CreateBottomRightCornerMediators(engine::Transform* container, LiveOpsViewPlacement placement,
                                        std::vector<std::shared_ptr<Mediator<>>>& mediators);
  // Marks the slots the reached streak steps turn into timed boosters.
  void TryConvertBoosterToTemporaryLevelStart(GameConfig* config, LiveOpsManager* liveOpsManager,
                                              LevelStartModel& model);
  // Adds the timed boosters of the last reached step to the choice; nothing
  // else of that step (coins, gems, permanent boosters) reaches the choice.
  void ApplyTransferBoosters(LevelStartModel& model, LiveOpsManager* liveOpsManager, GameConfig* config);
  // Leaves the win-streak event out of the level unless it counts here.
  void NormalizeWithConstraintsLivevOps(std::vector<LiveOpsModel>& models);

  std::string Text(const std::string& key) const;
  bool IsLevelIndex(int index) const;

  using BaseWindowMediator<V>::_hintManager;
  GameStateManager* _gameStateManager = nullptr;
  StorageManager* _storageManager = nullptr;
  UserManager* _userManager = nullptr;
  BoosterManager* _boosterManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  EffectManager* _effectManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  BadgeNotificationManager* _badgeNotificationManager = nullptr;
  LivesManager* _livesManager = nullptr;
  MapManager* _mapManager = nullptr;
  Injector* _injector = nullptr;
  LiveOpsManager* _liveOpsManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  PerformanceManager* _performanceManager = nullptr;
  PrefabManager* _prefabManager = nullptr;

  BoosterType _oldUsedBoosters = BoosterType::None;
  std::shared_ptr<LevelStartModel> _model;
  int _targetLevelIndex = 0;
  LevelInfo _levelInfo;
  std::vector<std::shared_ptr<Mediator<>>> _containerMediators;
  int _subLevelIndex = 0;
  std::shared_ptr<CreateRopeIconMediatorsCommand> _createRopeIconMediatorsCommand;
  bool _isGardenPartyConstraintsSatisfied = false;

 private:
  void Play();
  void OnViewInput(LevelStartInput input, const std::any& argument) { OnInputReceived(input, argument); }
  void Link(bool link);

  V* _subscribedView = nullptr;
};

}  // namespace game
