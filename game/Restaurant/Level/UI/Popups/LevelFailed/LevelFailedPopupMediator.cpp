/*
 * Runs the popup shown after a lost level: it takes a snapshot of the level's result for the view
 * and turns the player's choice into a decision fired on the GameManager. Show builds the model,
 * subscribes to the view, the window manager and the ads manager, and starts the heart and shop
 * badges; Hide takes these down again. Retry, closing and a watched second-chance ad each end in a
 * different decision, while Upgrade opens the shop over the popup and leaves the level's fate
 * open. The level is fetched from the context on each use and is held by a shared pointer while
 * decisions run.
 */
#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupMediator.h"

#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/BadgeNotificationManager/BadgeNotificationManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/LiveOpsManager/CreateRopeIconMediatorsCommand.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/BadgeView.h"
#include "Main/UI/GameView.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/BaseLevelFailedPopupMediator.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/ShakeMode.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void LevelFailedPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<LevelFailedPopupView>::CollectInjectFields(inject);
  // The services every level has first: a missing one ends the injection.
  inject.Fields(&LevelFailedPopupMediator::_context, &LevelFailedPopupMediator::_gameConfig,
                &LevelFailedPopupMediator::_spriteManager, &LevelFailedPopupMediator::_localizationManager,
                &LevelFailedPopupMediator::_audioManager, &LevelFailedPopupMediator::_adsManager,
                &LevelFailedPopupMediator::_gameView, &LevelFailedPopupMediator::_uiLinkManager,
                &LevelFailedPopupMediator::_effectManager, &LevelFailedPopupMediator::_injector,
                &LevelFailedPopupMediator::_userManager, &LevelFailedPopupMediator::_livesManager,
                &LevelFailedPopupMediator::_badgeNotificationManager);
}

// Asks Contains first, so the result is null when the context holds no level; callers have to test
// for that.
std::shared_ptr<GameManager> LevelFailedPopupMediator::Level() const {
  return _context != nullptr && _context->Contains<GameManager>() ? _context->GetShared<GameManager>()
                                                                  : nullptr;
}

std::string LevelFailedPopupMediator::Text(const std::string& key) const {
  return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
}

std::shared_ptr<CreateRopeIconMediatorsCommand> LevelFailedPopupMediator::CreateRopeIconCommand() {
  return std::make_shared<CreateRopeIconMediatorsCommand>();
}

// Copies values out of the level as they stand now, so later changes to the level do not reach the
// popup.
std::shared_ptr<LevelFailedPopupModel> LevelFailedPopupMediator::CreateModel(const GameManager& level) {
  auto model = std::make_shared<LevelFailedPopupModel>();
  const GameModel& game = level.Model();
  const LevelInfo& info = game.Info;
  model->LocalizationTitle = Text(kLevelFailed);
  model->LocalizationRewards = Text(kRewards);
  model->LocalizationTarget = Text(kTarget);
  model->LocalizationUpgrade = Text(kUpgrade);
  model->LocalizationRetry = Text(kRetry);
  // For level number 12 with sub-index 2 the title ends in "12 - 2".
  model->LocalizationLevel = Text(kLevel) + " " + kLevelTitleDelimiter + " " + std::to_string(info.Number) +
                             " - " + std::to_string(info.SubIndex);
  model->MainGoalCollected = game.MainGoalValue();
  model->MainGoalTargetCount = info.MainGoalValue;
  // Ordinary and combo coins are shown as one sum: 120 and 30 give 150.
  model->RewardValue = game.Coins() + game.ComboCoins();
  // Only a loss through the second goal marks the subtask as missed; any other end reason shows it
  // as completed.
  model->SubtaskCompleted = game.EndReason != GameEndReason::FailSecondGoal;
  if (_spriteManager != nullptr) {
    model->MainGoalSprite = info.MainGoal == MainGoalType::Coins
                                ? _spriteManager->GetCurrentCoins()
                                : _spriteManager->GetMainGoalSprite(info.MainGoal);
    if (info.SecondaryGoal != SecondaryGoalType::None)
      model->SecondaryGoalSprite = _spriteManager->GetSecondaryGoalSprite(info.SecondaryGoal);
    model->CoinsIcon = _spriteManager->GetCurrentCoins();
  }
  // Unlimited lives allow a retry even when the life count is empty. Without a lives manager there
  // is no retry.
  model->CanRetry =
      _livesManager != nullptr && (_livesManager->IsUnlimitedActive() || !_livesManager->IsLivesEmpty());
  model->LocalizationBoxUpgradeNotification = Text(kLocalizationBoxUpgradeNotification);
  model->Difficult = info.Difficulty;
  // The difficulty's enum name serves as the localization key.
  model->LocalizationDifficult = Text(engine::EnumName(info.Difficulty));
  if (_gameConfig != nullptr && _userManager != nullptr)
    model->IsShopOpen =
        _gameConfig->GetValue(GameParam::KitchenShopOpen) < static_cast<float>(_userManager->Level());
  return model;
}

void LevelFailedPopupMediator::Show() {
  // Tutorial hints use the lobby layer while the popup is up; Hide puts them back on the
  // restaurant layer.
  if (_gameView != nullptr) _gameView->SetTutorialHintLayer(_gameView->TutorialHintLobbyLayer());
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::LevelFailed);
  _createRopeIconMediatorsCommand = CreateRopeIconCommand();
  // The command needs its injected services before Initialize runs.
  if (_injector != nullptr) _injector->Inject(_createRopeIconMediatorsCommand.get());
  _createRopeIconMediatorsCommand->Initialize();

  const std::shared_ptr<GameManager> level = Level();
  LevelFailedPopupView* view = View();
  // Remembered so that Hide removes its handlers only from the view they were added to.
  _subscribedView = view;
  if (level) _model = CreateModel(*level);
  if (view != nullptr) {
    view->SetModel(_model);
    view->INPUT_RECEIVED.Add({this, &LevelFailedPopupMediator::OnInputReceived});
    view->CLOSE_CLICKED.Add({this, &LevelFailedPopupMediator::ViewOnCLOSE_CLICKED});
  }
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &LevelFailedPopupMediator::OnWindowPopupClose});
  _windowManager->WINDOW_POPUP_OPEN.Add({this, &LevelFailedPopupMediator::OnWindowPopupOpen});
  // A copy, so the shop button and the badge check work without asking for the level again. It
  // must be set before CheckUpdateBadge, which reads the restaurant type from it.
  _levelInfo = level ? level->Model().Info : LevelInfo();
  AnimateHeartBadge();
  CheckUpdateBadge();
  if (view != nullptr && level) {
    // Null icons are left out; the others are kept in _containerMediators until ReleaseRopeIcons
    // hides and detaches them.
    for (auto& icon : _createRopeIconMediatorsCommand->Execute(
             level->Model().LevelIndex, view->LiveOpsContainer(), LiveOpsViewPlacement::LevelFailed, false))
      if (icon) _containerMediators.push_back(icon);
  }
  if (_adsManager != nullptr)
    _adsManager->REWARDED_ADS_WATCHED.Add({this, &LevelFailedPopupMediator::OnRewardedWatched});
  if (_uiLinkManager != nullptr && view != nullptr)
    _uiLinkManager->Link(UILinkKey::FailedUpgradeButton, view->UpgradeButton());
}

// The heart starts at scale zero, waits half a second, grows to full size, shakes, rests for a
// second and shrinks away again. The mediator serves as the sequence's id, through which
// OnWindowPopupOpen resumes it and Hide kills it.
void LevelFailedPopupMediator::AnimateHeartBadge() {
  LevelFailedPopupView* view = View();
  engine::Transform* heart = view != nullptr ? view->HeartBadge() : nullptr;
  if (!engine::Object::IsAlive(heart)) return;
  heart->SetLocalScale(engine::Vector3::Zero());
  engine::Tweens::CreateSequence()
      .AppendInterval(0.5f)
      .Append(engine::TransformTweens::Scale(heart, 1.0f, 0.2f))
      .Append(engine::TransformTweens::ShakeScale(heart, 0.5f, 0.1f, 8, 90.0f, true, engine::ShakeMode::Full))
      .AppendInterval(1.0f)
      .Append(engine::TransformTweens::Scale(heart, 0.0f, 0.2f))
      .SetId(this);
}

// Decides whether the shop button carries a badge. It runs on Show and again after the shop
// closes, since a purchase there can change the recommendation. Without a view or model it does
// nothing.
void LevelFailedPopupMediator::CheckUpdateBadge() {
  LevelFailedPopupView* view = View();
  if (view == nullptr || !_model) return;
  BadgeView* badge = view->ImgBadgeNotification();
  // The running effect is stopped before a new one may start, so repeated checks do not stack
  // effects on one badge.
  if (_effectManager != nullptr && engine::Object::IsAlive(badge)) _effectManager->Kill(badge);
  bool recommend = false;
  if (_badgeNotificationManager != nullptr && _userManager != nullptr)
    recommend = _badgeNotificationManager->IsShopRecommends(
        _userManager->GetMaxLevelInfoByRestaurant(_levelInfo.Type));
  if (engine::Object::IsAlive(badge)) {
    // The badge's parent is switched, so whatever else sits under that parent appears and
    // disappears with it.
    if (engine::Transform* parent = badge->GetTransform()->Parent(); parent != nullptr)
      parent->GetGameObject()->SetActive(recommend);
  }
  _model->IsShowBadge = recommend;
  // The flag is written after the model was handed to the view, so the change has to be announced.
  _model->SetChanged();
  if (recommend && _effectManager != nullptr && engine::Object::IsAlive(badge))
    _effectManager->ShowBadge(badge);
}

// Neither choice needs the argument. Upgrade leaves this popup open beneath the shop; Retry closes
// it before the level is told.
void LevelFailedPopupMediator::OnInputReceived(LevelLostFailedInput input, const std::any&) {
  VibrationManager::Vibrate(VibrationType::Pop);
  switch (input) {
    case LevelLostFailedInput::Upgrade:
      // Switched off again by OnWindowPopupClose once the shop closes.
      if (_gameView != nullptr) _gameView->SetEffectCameraIsActive(true);
      _windowManager->Open(WindowPopUp::ShopWindow, _levelInfo.Type);
      return;
    case LevelLostFailedInput::Retry: {
      // Fetched before closing and held until the decision has been handled, so the level outlives
      // this call even if the context lets go of it.
      const std::shared_ptr<GameManager> keep = Level();
      CloseThis();
      if (keep) keep->FireGameEndDecision(GameEndDecision::ShowRestart);
      return;
    }
  }
}

// Does not call the base version; the close button takes effect through the decision fired in
// ViewOnCLOSE_CLICKED.
void LevelFailedPopupMediator::OnCLOSE_CLICKED() {
  VibrationManager::Vibrate(VibrationType::Pop);
}

// Fires the decision without closing the popup here. With no level in the context only the
// vibration happens.
void LevelFailedPopupMediator::ViewOnCLOSE_CLICKED() {
  VibrationManager::Vibrate(VibrationType::Pop);
  const std::shared_ptr<GameManager> keep = Level();
  if (keep) keep->FireGameEndDecision(GameEndDecision::GoToLobbyFailed);
}

// Closings of other windows are ignored, as only the shop affects the badge and the effect camera.
void LevelFailedPopupMediator::OnWindowPopupClose(WindowPopUp window) {
  if (window != WindowPopUp::ShopWindow) return;
  CheckUpdateBadge();
  if (_gameView != nullptr) _gameView->SetEffectCameraIsActive(false);
}

void LevelFailedPopupMediator::OnWindowPopupOpen(WindowPopUp window) {
  // Opened over the level, which paused every tween as the window opened.
  if (window == Type()) engine::Tweens::Play(this);
}

// Continues the lost level after the second-chance ad. Rewards for other ads are ignored. The cap
// is set even if no level is left to continue.
void LevelFailedPopupMediator::OnRewardedWatched(std::string key) {
  if (key != kSecondChanceAd) return;
  if (_adsManager != nullptr) _adsManager->SetCap(kSecondChanceAd);
  const std::shared_ptr<GameManager> keep = Level();
  if (!keep) return;
  // Giving the level up stored its coins: the continued level earns afresh.
  GameModel& game = keep->Model();
  // Adding the negated balance brings it to zero: 120 coins plus -120 leaves 0. Combo coins are a
  // separate balance and are cleared the same way, both before Continue is fired, so its handlers
  // see the empty balances.
  game.AddCoins(-game.Coins());
  game.AddComboCoins(-game.ComboCoins());
  keep->FireGameEndDecision(GameEndDecision::Continue);
  keep->FireSelectBooster(BoosterType::SecondChance);
  BaseLevelFailedPopupMediator::UpdateCustomerOrders(*keep);
  CloseThis();
}

// Clearing the list makes a second call harmless, which matters because both Hide and HideEnd call
// this.
void LevelFailedPopupMediator::ReleaseRopeIcons() {
  for (auto& icon : _containerMediators) {
    if (!icon) continue;
    icon->InternalHide();
    icon->Unmediate();
  }
  _containerMediators.clear();
}

void LevelFailedPopupMediator::Hide() {
  if (_gameView != nullptr) _gameView->SetTutorialHintLayer(_gameView->TutorialHintRestaurantLayer());
  if (_uiLinkManager != nullptr) _uiLinkManager->Unlink(UILinkKey::FailedUpgradeButton);
  LevelFailedPopupView* view = View();
  if (_effectManager != nullptr && view != nullptr && engine::Object::IsAlive(view->ImgBadgeNotification()))
    _effectManager->EndBadge(view->ImgBadgeNotification());
  // The remembered pointer is only compared, not followed, so a view that has been replaced or
  // destroyed since Show is not touched.
  if (_subscribedView != nullptr && _subscribedView == view) {
    view->INPUT_RECEIVED.Remove({this, &LevelFailedPopupMediator::OnInputReceived});
    view->CLOSE_CLICKED.Remove({this, &LevelFailedPopupMediator::ViewOnCLOSE_CLICKED});
  }
  _subscribedView = nullptr;
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &LevelFailedPopupMediator::OnWindowPopupClose});
  _windowManager->WINDOW_POPUP_OPEN.Remove({this, &LevelFailedPopupMediator::OnWindowPopupOpen});
  if (_adsManager != nullptr)
    _adsManager->REWARDED_ADS_WATCHED.Remove({this, &LevelFailedPopupMediator::OnRewardedWatched});
  if (view != nullptr) view->SetModel(nullptr);
  // Without this, a heart sequence still running would go on scaling the badge of a hidden window.
  engine::Tweens::Kill(this);
  ReleaseRopeIcons();
}

void LevelFailedPopupMediator::HideEnd() {
  BaseWindowMediator<LevelFailedPopupView>::HideEnd();
  ReleaseRopeIcons();
}

}  // namespace game
