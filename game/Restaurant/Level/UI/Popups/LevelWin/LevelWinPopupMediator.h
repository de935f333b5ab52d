#pragma once
// The win popup (LevelWinPopUp), opened by the level's live-op strategies
// with [rewards]: the level's configured rewards, its coins and combo coins
// (as the map's coin kind) and the events' currencies. It makes one tile
// per reward (the combo coins join the coins tile through the badge, the
// jar reward comes last), flies the events' currencies to their rope icons
// at 5 s and lets their counters count at 7 s. Continue, once the title
// animation is over, or the close button, once no currency flight is
// pending either, closes it and answers the level with Win. A tap on the
// dimmer does nothing. One instance serves every win of the process.
//
// When the ads service offers "double_coins" as the popup is built, the
// double-coins offer (DoubleCoinsMediator) is made under the view's
// ButtonsContainer; its button pops in as the title goes up, and at the
// close it is hidden and its copy goes back to the template pool.
// For the double-coins offer: the title going up (the view's
// ANIMATIONS_BUTTON_START) raises LEVEL_WIN_REWARDS_ANIMATION_FINISHED, the
// end of the intro LEVEL_WIN_ANIMATIONS_FINISHED, and each
// UPDATE_COINS_AMOUNT(amount, isFly, from) while the popup is up flies the
// amount into the coins tile and counts to the level's coins and combo
// coins.
//
// Injected: LocalizationManager, SpriteManager, AudioManager, GameView,
// EffectManager, Context (the level's GameManager at each use), Timer,
// GameConfig, ICurrentCoinsProvider, UILinkManager, Injector, PrefabManager,
// SessionManager, PerformanceManager, AdsManager.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinModel.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupView.h"
#include "engine/Math/Vector3.h"

namespace game {

class AdsManager;
class AudioManager;
class Context;
class CreateRopeIconMediatorsCommand;
class DoubleCoinsMediator;
class EffectManager;
class GameConfig;
class GameManager;
class GameView;
class ICurrentCoinsProvider;
class Injector;
class LocalizationManager;
class PerformanceManager;
class PrefabManager;
class PurchaseCompleteView;
class SessionManager;
class SpriteManager;
class Timer;
class UILinkManager;

template <class T>
class LevelWinPopupMediator : public BaseWindowMediator<T> {
 public:
  static constexpr float kEndTime = 5.0f;
  static constexpr float kUpdateProgressValueTime = 7.0f;
  static constexpr float kRewardTimeDelay = 3.6f;
  static constexpr float kDelay = 0.16f;
  static constexpr const char* kComboLocalization = "combo";
  static constexpr const char* kContinueLocalization = "level_win_continue";
  static constexpr const char* kCongratulationsLocalization = "congratulations";
  static constexpr const char* kPathSprites = "Currency/{0}";
  static constexpr const char* kPatternHardTitle2 = "{0} {1}-{2}";
  static constexpr const char* kLocalizationLevel = "level";
  static constexpr const char* kPriceX = "x{0}";
  static constexpr const char* kPriceEmpty = "{0}";
  static constexpr const char* KDoubleCoinsPrefabPath = "Popups/LevelWin/DoubleCoinsView";

  bool IsAccessClose() const override { return false; }
  // args[0]: the rewards (std::vector<std::shared_ptr<Entity>>).
  void Initialize(const Arguments& args) override;

  // The rewards of the last opening as they were given.
  const std::vector<std::shared_ptr<Entity>>& Rewards() const { return _rewards; }
  const std::shared_ptr<LevelWinModel>& Model() const { return _model; }
  // A live-op currency flight is queued or on its way.
  bool IsAdditionalTime() const { return _isAdditionalTime; }
  // The double-coins offer of this showing, or null.
  const std::shared_ptr<DoubleCoinsMediator>& DoubleCoins() const { return _doubleCoinsMediator; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void HideEnd() override;
  void OnCLOSE_CLICKED() override;
  void OnBackButton() override { BaseWindowMediator<T>::OnBackButton(); }

  // The rope icons of the running events (and, with it, the double-coins offer).
  virtual void CreateLiveOpsMediator();
  virtual void SetModelToView();
  // The rope-icon builder of one opening, injected and initialised with the
  // running events; tests script it.
  virtual std::shared_ptr<CreateRopeIconMediatorsCommand> CreateRopeIconCommand();

  std::shared_ptr<GameManager> GameManagerOfLevel() const;

 private:
  std::shared_ptr<LevelWinModel> CreateModel();
  void CreateContent(EntityType type, int count, int& index, float timeToShow);
  void CreateContent(EntityType type, int count, float timeToShow);
  void GenerateJarRewards(int& index);
  void FlyCurrencyToPosition(EntityType type);
  void OnCompleteAllAnimations();
  void CheckRewardLiveOps();
  void OnPOST_TICK();
  void OnInputReceived(LevelWinInput input, const std::any& argument);
  void OnAnimationButtonStart();
  void OnViewAnimationFinished();
  void OnUpdateCoinsAmount(int amount, bool isFly, engine::Vector3 startPosition);
  void OnComboShowed();
  void CloseWithWin();
  void CreateDoubleCoinsOffer(T& view);
  void DisposeDoubleCoinsOffer();
  std::string Text(const char* key) const;

  LocalizationManager* _localizationManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  AudioManager* _audioManager = nullptr;
  GameView* _gameView = nullptr;
  EffectManager* _effectManager = nullptr;
  Context* _context = nullptr;
  Timer* _timer = nullptr;
  GameConfig* _gameConfig = nullptr;
  ICurrentCoinsProvider* _coinsProvider = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  Injector* _injector = nullptr;
  PrefabManager* _prefabManager = nullptr;
  SessionManager* _sessionManager = nullptr;
  PerformanceManager* _performanceManager = nullptr;
  AdsManager* _adsManager = nullptr;

  bool _isComboCoins = false;
  std::vector<PurchaseCompleteView*> _entityViews;
  std::vector<std::shared_ptr<PurchaseCompleteModel>> _entityModels;
  TimerDelayer _timerDelayer;
  std::vector<std::shared_ptr<Entity>> _rewards;
  std::vector<std::shared_ptr<Entity>> _entities;
  std::vector<std::shared_ptr<Entity>> _entitiesJarRewards;
  std::shared_ptr<LevelWinModel> _model;
  std::vector<std::shared_ptr<Mediator<>>> _containerMediators;
  std::shared_ptr<CreateRopeIconMediatorsCommand> _createRopeIconMediatorsCommand;
  std::shared_ptr<DoubleCoinsMediator> _doubleCoinsMediator;
  const std::vector<EntityType> _liveOpsCurrencies = {EntityType::Dice, EntityType::FoodRushCustomers,
                                                      EntityType::FoodRushDishes};
  bool _isAdditionalTime = false;
  // The view the popup listens to in this opening.
  T* _subscribedView = nullptr;
  bool _listensToLevel = false;
};

}  // namespace game
