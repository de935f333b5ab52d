/*
 * Runs one opening of the win popup from the reward list to the answer to the level. Initialize
 * copies the rewards, Show turns them into tiles and a model, hands that to the view and then adds
 * the event icons and the double-coins offer. Timed steps wait in _timerDelayer, which moves only
 * while POST_TICK is subscribed. Later coin updates rewrite the same model and notify the view.
 * Hide detaches and drops pending work, while the tiles stay until HideEnd, so Initialize, Show,
 * Hide and HideEnd have to run in that order for each opening.
 */
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupMediator.h"

#include <algorithm>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/SoundType.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/LiveOpsManager/CreateRopeIconMediatorsCommand.h"
#include "Main/Managers/LiveOpsManager/ILevelWinRopeIcon.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Rewards/PurchaseCompleteView.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DoubleCoinsMediator.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tweens.h"

namespace game {

namespace {

// Accepts the coins of any map, while CreateContent merges only the current map's kind into one
// tile.
bool IsCoins(EntityType type) {
  return type == EntityType::CoinsUSA || type == EntityType::CoinsFrance || type == EntityType::CoinsItaly;
}

}  // namespace

template <class T>
void LevelWinPopupMediator<T>::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<T>::CollectInjectFields(inject);
  // The uses below test these pointers for null, so a missing service drops its own part of the
  // popup and not the whole popup.
  inject.Fields(&LevelWinPopupMediator::_localizationManager, &LevelWinPopupMediator::_spriteManager,
                &LevelWinPopupMediator::_audioManager, &LevelWinPopupMediator::_gameView,
                &LevelWinPopupMediator::_effectManager, &LevelWinPopupMediator::_context,
                &LevelWinPopupMediator::_timer, &LevelWinPopupMediator::_gameConfig,
                &LevelWinPopupMediator::_coinsProvider, &LevelWinPopupMediator::_uiLinkManager,
                &LevelWinPopupMediator::_injector, &LevelWinPopupMediator::_prefabManager,
                &LevelWinPopupMediator::_sessionManager, &LevelWinPopupMediator::_performanceManager,
                &LevelWinPopupMediator::_adsManager);
}

// Looks the level's manager up afresh on each call, since the level can leave the context while
// this mediator lives on. Callers must handle null; the returned shared pointer keeps the manager
// alive for as long as they hold it.
template <class T>
std::shared_ptr<GameManager> LevelWinPopupMediator<T>::GameManagerOfLevel() const {
  return _context != nullptr && _context->Contains<GameManager>() ? _context->GetShared<GameManager>() : nullptr;
}

// Without a localization manager the key itself becomes the text.
template <class T>
std::string LevelWinPopupMediator<T>::Text(const char* key) const {
  return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
}

template <class T>
void LevelWinPopupMediator<T>::Initialize(const Arguments& args) {
  BaseWindowMediator<T>::Initialize(args);
  if (_effectManager != nullptr) _effectManager->FireKillAllEffects();
  // Cleared first because the mediator is reused: with a missing argument, or one of another type,
  // the list stays empty instead of showing the previous win's rewards.
  _rewards.clear();
  if (const auto* rewards = args.TryGet<std::vector<std::shared_ptr<Entity>>>(0)) _rewards = *rewards;
  // Show takes the jar reward out of this copy, so _rewards keeps the full list. The copy has to
  // be refilled before each Show, or a second one would strip another reward.
  _entities = _rewards;
  if (_audioManager != nullptr) {
    // Stopping comes before the winning sound; the other way round would cut that sound off.
    _audioManager->StopAll();
    _audioManager->PlaySound(SoundType::WinningSound);
  }
  // Gems granted from here on are the level's win.
  if (_sessionManager != nullptr) _sessionManager->GemsEarned = GemsEarned::LevelWin;
}

template <class T>
std::shared_ptr<CreateRopeIconMediatorsCommand> LevelWinPopupMediator<T>::CreateRopeIconCommand() {
  auto command = std::make_shared<CreateRopeIconMediatorsCommand>();
  if (_injector != nullptr) _injector->Inject(command.get());
  command->Initialize();
  return command;
}

// Prepares the opening in a fixed order: the jar reward is split off before CreateModel reads
// _entities, the icon command exists before CreateLiveOpsMediator runs it, and the model is
// complete before the view gets it.
template <class T>
void LevelWinPopupMediator<T>::Show() {
  T* view = this->View();
  if (view == nullptr) return;
  // A flight of an earlier opening that never landed blocks nothing here.
  _isAdditionalTime = false;
  // Remembered so that Hide detaches from this very view, and only if it is still the mounted one.
  _subscribedView = view;
  view->ANIMATIONS_BUTTON_START.Add({this, &LevelWinPopupMediator::OnAnimationButtonStart});
  if (_gameView != nullptr) _gameView->SetTutorialHintLayer(_gameView->TutorialHintLobbyLayer());
  const std::shared_ptr<GameManager> gameManager = GameManagerOfLevel();
  _entitiesJarRewards.clear();
  // When the level's configuration has rewards, the first entity is taken as the jar reward and
  // moved out of the normal list. For example [Key, coins 120, coins 30] leaves [coins 120, coins
  // 30], and the key gets the last tile. The emptiness test also keeps front() valid.
  if (gameManager != nullptr && _gameConfig != nullptr && !_entities.empty() &&
      !_gameConfig->GetLevel(gameManager->Model().LevelIndex).Rewards.empty()) {
    _entitiesJarRewards.push_back(_entities.front());
    _entities.erase(_entities.begin());
  }
  _createRopeIconMediatorsCommand = CreateRopeIconCommand();
  if (_gameView != nullptr) _gameView->SetEffectCameraIsActive(true);
  if (_timer != nullptr) _timer->POST_TICK.Add({this, &LevelWinPopupMediator::OnPOST_TICK});
  view->SetAudioManager(_audioManager);
  _model = CreateModel();
  SetModelToView();
  CreateLiveOpsMediator();
  // Reset after the tiles are built, ready for the next opening. Left set, the next opening's
  // level coins would be taken for combo coins and get no tile.
  _isComboCoins = false;
  if (gameManager != nullptr) {
    // _listensToLevel records that this was attached, so Hide knows whether there is something to
    // detach.
    gameManager->UPDATE_COINS_AMOUNT.Add({this, &LevelWinPopupMediator::OnUpdateCoinsAmount});
    _listensToLevel = true;
  }
  view->ANIMATIONS_FININSHED.Add({this, &LevelWinPopupMediator::OnViewAnimationFinished});
  view->INPUT_RECEIVED.Add({this, &LevelWinPopupMediator::OnInputReceived});
  view->COMBO_SHOWED.Add({this, &LevelWinPopupMediator::OnComboShowed});
  if (_performanceManager != nullptr) _performanceManager->ProcessLevelWin(*view);
}

// Builds the tiles and texts of one opening and queues its timed steps. It starts from empty tile
// lists, which HideEnd of the previous opening leaves behind. The queued calls read
// _containerMediators when they fire, so the icons may be created after this returns.
template <class T>
std::shared_ptr<LevelWinModel> LevelWinPopupMediator<T>::CreateModel() {
  auto model = std::make_shared<LevelWinModel>();
  // Stored before the model is filled, because GenerateJarRewards writes the jar tile through
  // _model.
  _model = model;
  int index = 0;
  for (const std::shared_ptr<Entity>& entity : _entities) {
    // Skipped entities take no index, so they leave no gap in the tiles' timing. If the level's
    // coins are 0, the combo coins become the first coins found and go into CountCoins.
    if (!entity || entity->Count == 0) continue;
    // The first coins fill CountCoins and the next ones ComboCoins, looking only at the first two
    // tile positions. Coins 120 followed by coins 30 give CountCoins 120 and ComboCoins 30.
    if (index <= 1 && IsCoins(entity->Id)) {
      if (model->CountCoins == 0) {
        model->CountCoins = entity->Count;
      } else {
        model->ComboCoins = entity->Count;
      }
    }
    // An event currency gets its flight queued here, and the flag makes the close button wait
    // until a flight completes.
    if (std::find(_liveOpsCurrencies.begin(), _liveOpsCurrencies.end(), entity->Id) != _liveOpsCurrencies.end()) {
      _timerDelayer.DelayAction(kEndTime, &LevelWinPopupMediator::FlyCurrencyToPosition, this, entity->Id);
      _isAdditionalTime = true;
    }
    // A key tile shows 1 whatever count the entity carries.
    const int count = entity->Id == EntityType::Key ? 1 : entity->Count;
    // Tiles appear one after another: index 0 at 3.6 s, index 1 at 3.76 s, index 2 at 3.92 s. The
    // call may lower index when it makes no tile.
    CreateContent(entity->Id, count, index, static_cast<float>(index) * kDelay + kRewardTimeDelay);
    ++index;
  }
  // Runs after the normal rewards and carries their index on, so the jar tile appears last.
  GenerateJarRewards(index);
  _timerDelayer.DelayAction(kUpdateProgressValueTime, &LevelWinPopupMediator::CheckRewardLiveOps, this);
  model->CoinsIcon = _spriteManager != nullptr ? _spriteManager->GetCurrentCoins() : nullptr;
  if (!_entityViews.empty()) {
    // Takes the first tile whatever its type, so the coins have to lead the list once the jar
    // reward is removed.
    model->CoinView = _entityViews.front();
    model->CoinModel = _entityModels.front();
  }
  model->EntityViews = _entityViews;
  model->TitleText = Text(kCongratulationsLocalization);
  model->ComboLocalization = Text(kComboLocalization);
  model->LocalizationContinue = Text(kContinueLocalization);
  int number = 0;
  int levelIndex = 0;
  if (const std::shared_ptr<GameManager> gameManager = GameManagerOfLevel()) {
    number = gameManager->Model().Info.Number;
    levelIndex = gameManager->Model().LevelIndex;
  }
  // "{0} {1}-{2}"
  model->LocalizationHardText =
      Text(kLocalizationLevel) + " " + std::to_string(number) + "-" + std::to_string(levelIndex % 3 + 1);
  return model;
}

// Adds a tile unless these are the map's coins for the second time in this opening. In that case
// it lowers index to cancel the caller's increment: combo coins at index 1 leave the next reward
// at index 1, due at 3.76 s.
template <class T>
void LevelWinPopupMediator<T>::CreateContent(EntityType type, int count, int& index, float timeToShow) {
  const EntityType mapCoins = _coinsProvider != nullptr ? _coinsProvider->GetCurrentCoinsType() : EntityType::CoinsUSA;
  if (_isComboCoins && type == mapCoins) {
    // The combo coins show on the coins tile, through the badge.
    --index;
    return;
  }
  if (type == mapCoins) _isComboCoins = true;
  CreateContent(type, count, timeToShow);
}

// Takes a tile from the view's factory and gives it a model. Both lists grow together or not at
// all, so the same position in _entityViews and _entityModels belongs to one tile.
template <class T>
void LevelWinPopupMediator<T>::CreateContent(EntityType type, int count, float timeToShow) {
  T* view = this->View();
  if (view == nullptr || view->Factory() == nullptr) return;
  auto* tile = view->Factory()->template Get<PurchaseCompleteView>();
  if (tile == nullptr) return;
  auto model = std::make_shared<PurchaseCompleteModel>();
  model->TimeToShow = timeToShow;
  model->Type = type;
  model->Count = count;
  // The type's EnumName has to match a sprite under "Currency/".
  model->Icon = _spriteManager != nullptr ? _spriteManager->GetSprite("Currency/" + engine::EnumName(type)) : nullptr;
  // Keys and boosters read as a multiplier, such as "x1"; other rewards show the bare number, such
  // as "120".
  model->CountText = type == EntityType::Key || EntityExtension::IsEntityEqualBooster(type)
                         ? "x" + std::to_string(count)
                         : std::to_string(count);
  _entityModels.push_back(model);
  tile->SetModel(model);
  _entityViews.push_back(tile);
}

// Calls the CreateContent that does not merge coins, so jar coins get a tile of their own even
// though the map's coins already have one. If the last tile then holds coins, the model points to
// it as the jar's coin tile.
template <class T>
void LevelWinPopupMediator<T>::GenerateJarRewards(int& index) {
  if (_entitiesJarRewards.empty()) return;
  for (const std::shared_ptr<Entity>& entity : _entitiesJarRewards) {
    if (!entity) continue;
    const int count = entity->Id == EntityType::Key ? 1 : entity->Count;
    CreateContent(entity->Id, count, static_cast<float>(index) * kDelay + kRewardTimeDelay);
    ++index;
  }
  if (!_entityModels.empty() && IsCoins(_entityModels.back()->Type)) {
    _model->CoinJarView = _entityViews.back();
    _model->CoinJarModel = _entityModels.back();
  }
}

template <class T>
void LevelWinPopupMediator<T>::SetModelToView() {
  if (T* view = this->View()) view->SetModel(_model);
}

// Runs the icon command and keeps its icons for the flights, the counters and the clean-up in
// Hide. Null icons are left out, which lets Hide call each stored one without a check. The
// double-coins offer is made last, and not at all when the view or the command is missing.
template <class T>
void LevelWinPopupMediator<T>::CreateLiveOpsMediator() {
  T* view = this->View();
  const std::shared_ptr<GameManager> gameManager = GameManagerOfLevel();
  if (view == nullptr || !_createRopeIconMediatorsCommand) return;
  const int levelIndex = gameManager != nullptr ? gameManager->Model().LevelIndex : 0;
  for (std::shared_ptr<Mediator<>>& icon : _createRopeIconMediatorsCommand->Execute(
           levelIndex, view->LiveOpsContainer(), LiveOpsViewPlacement::LevelWin, false))
    if (icon) _containerMediators.push_back(std::move(icon));
  CreateDoubleCoinsOffer(*view);
}

// Makes the offer only if ads, prefabs and a container are at hand and the cap placement is
// available. An unusable template is logged and the popup goes on without the offer.
template <class T>
void LevelWinPopupMediator<T>::CreateDoubleCoinsOffer(T& view) {
  if (_adsManager == nullptr || _prefabManager == nullptr || view.ButtonsContainer() == nullptr) return;
  if (!_adsManager->IsAdsAvailable(DoubleCoinsMediator::kCapPlacement)) return;
  std::shared_ptr<PrefabResult> prefab = _prefabManager->Get(KDoubleCoinsPrefabPath, true, PrefabPriority::Normal);
  auto offer = std::make_shared<DoubleCoinsMediator>();
  if (prefab == nullptr || !offer->IsTemplateOfView(*prefab)) {
    Log::Error(Channel::Restaurant, std::string("The double coins offer has no view template ") + KDoubleCoinsPrefabPath);
    return;
  }
  // Injection comes before Mediate and InternalShow, so the offer's Show already has its services.
  if (_injector != nullptr) _injector->Inject(offer.get());
  offer->Mediate(prefab, view.ButtonsContainer());
  offer->InternalShow();
  // Stored only once it is shown, so OnAnimationButtonStart never meets a half-built offer.
  _doubleCoinsMediator = std::move(offer);
}

template <class T>
void LevelWinPopupMediator<T>::DisposeDoubleCoinsOffer() {
  if (!_doubleCoinsMediator) return;
  // The member is emptied before the offer hides, so a call arriving during the hide finds no
  // offer, while the local pointer keeps it alive to the end.
  const std::shared_ptr<DoubleCoinsMediator> offer = std::move(_doubleCoinsMediator);
  _doubleCoinsMediator.reset();
  // Read before InternalHide, so giving the copy back does not depend on what the hide leaves of
  // the view.
  engine::GameObject* copy = offer->SceneObject();
  offer->InternalHide();
  if (copy != nullptr && _prefabManager != nullptr) _prefabManager->Release(copy);
}

// Flies the first living tile of the given type to its event icon. Each icon is asked for a tween;
// if several answer, the last answer is played.
template <class T>
void LevelWinPopupMediator<T>::FlyCurrencyToPosition(EntityType type) {
  T* view = this->View();
  if (view == nullptr) return;
  // Switched off before a tile moves, so the grid does not place the tiles while one is flying.
  view->SetGridLayout(false);
  PurchaseCompleteView* tile = nullptr;
  for (PurchaseCompleteView* candidate : _entityViews)
    if (engine::Object::IsAlive(candidate) && candidate->IsEntityType(type)) {
      tile = candidate;
      break;
    }
  if (tile == nullptr) return;
  engine::Tween flight;
  for (const std::shared_ptr<Mediator<>>& icon : _containerMediators) {
    auto* ropeIcon = dynamic_cast<ILevelWinRopeIcon*>(icon.get());
    if (ropeIcon == nullptr) continue;
    engine::Tween answer = ropeIcon->GetFlyWinTween(type, tile->GetTransform());
    if (answer) flight = answer;
  }
  // Without an icon for the currency its tile stays and the close button
  // waits (Continue still closes).
  if (!flight) return;
  // The id lets Hide kill the flight through Tweens::Kill(this), so its callback does not run into
  // a closed popup.
  engine::Tweens::CreateSequence()
      .Append(flight)
      .OnComplete([this] { OnCompleteAllAnimations(); })
      .SetId(this);
}

// Frees the close button and plays the counter sound once, however many matching icons there are.
template <class T>
void LevelWinPopupMediator<T>::OnCompleteAllAnimations() {
  _isAdditionalTime = false;
  bool counter = false;
  for (const std::shared_ptr<Mediator<>>& icon : _containerMediators) {
    const auto* ropeIcon = dynamic_cast<const ILevelWinRopeIcon*>(icon.get());
    if (ropeIcon == nullptr) continue;
    const LiveOpsType type = ropeIcon->RopeLiveOpsType();
    if (type == LiveOpsType::Monopoly || type == LiveOpsType::FoodRushDishes || type == LiveOpsType::FoodRushCustomers)
      counter = true;
  }
  if (counter && _audioManager != nullptr) _audioManager->PlaySound(SoundType::LevelWinLiveOpsCurrencyFlyToCounter);
}

template <class T>
void LevelWinPopupMediator<T>::CheckRewardLiveOps() {
  for (const std::shared_ptr<Mediator<>>& icon : _containerMediators)
    if (auto* ropeIcon = dynamic_cast<ILevelWinRopeIcon*>(icon.get())) ropeIcon->GetRewardLiveOps();
}

// Drives the queued flights and the counters' update; without a Timer neither of them happens.
template <class T>
void LevelWinPopupMediator<T>::OnPOST_TICK() {
  _timerDelayer.Tick();
}

template <class T>
void LevelWinPopupMediator<T>::OnAnimationButtonStart() {
  if (_doubleCoinsMediator) _doubleCoinsMediator->AnimateButton();
  if (const std::shared_ptr<GameManager> gameManager = GameManagerOfLevel())
    gameManager->FireLevelWinRewardsAnimationFinished();
}

template <class T>
void LevelWinPopupMediator<T>::OnViewAnimationFinished() {
  if (const std::shared_ptr<GameManager> gameManager = GameManagerOfLevel())
    gameManager->FireLevelWinAnimationsFinished();
}

// Reuses the opening's model for an increase: ComboCoins now carries the amount that flies in and
// CountCoins the total to count up to. With amount 60 and a level model holding 150 coins and 30
// combo coins, 60 fly and the count ends at 180. The fields are set before SetChanged, because the
// view reads them on that notification.
template <class T>
void LevelWinPopupMediator<T>::OnUpdateCoinsAmount(int amount, bool isFly, engine::Vector3 startPosition) {
  const std::shared_ptr<GameManager> gameManager = GameManagerOfLevel();
  if (!_model || gameManager == nullptr) return;
  _model->IsFly = isFly;
  _model->ComboCoins = amount;
  _model->CountCoins = gameManager->Model().Coins() + gameManager->Model().ComboCoins();
  _model->ComboPosition = startPosition;
  _model->PlayIncreaseCoinsAnimation = true;
  _model->SetChanged();
}

template <class T>
void LevelWinPopupMediator<T>::OnComboShowed() {
  T* view = this->View();
  if (_uiLinkManager != nullptr && view != nullptr && view->ComboCoinsEffect() != nullptr)
    _uiLinkManager->Link(UILinkKey::Combo, view->ComboCoinsEffect());
}

// Continue ignores _isAdditionalTime, so the player can leave even if a currency flight never
// completes.
template <class T>
void LevelWinPopupMediator<T>::OnInputReceived(LevelWinInput input, const std::any&) {
  T* view = this->View();
  if (input != LevelWinInput::ContinueInput || view == nullptr || view->IsAnimating()) return;
  CloseWithWin();
}

template <class T>
void LevelWinPopupMediator<T>::OnCLOSE_CLICKED() {
  T* view = this->View();
  if (view == nullptr || view->IsAnimating() || _isAdditionalTime) return;
  CloseWithWin();
}

// Shared end of both ways out; the popup starts closing before the level hears of the win.
template <class T>
void LevelWinPopupMediator<T>::CloseWithWin() {
  // The decision leaves the level, which takes its hub down: keep it for the call.
  const std::shared_ptr<GameManager> keep = GameManagerOfLevel();
  this->CloseThis();
  if (keep != nullptr) keep->FireGameEndDecision(GameEndDecision::Win);
}

// Undoes Show while the tiles stay for the closing animation. View calls are made only if the view
// subscribed to is still the mounted one, since the stored pointer may be out of date.
template <class T>
void LevelWinPopupMediator<T>::Hide() {
  T* view = _subscribedView;
  if (view != nullptr && view == this->View()) {
    view->ANIMATIONS_BUTTON_START.Remove({this, &LevelWinPopupMediator::OnAnimationButtonStart});
  }
  DisposeDoubleCoinsOffer();
  if (view != nullptr && view == this->View()) {
    view->ANIMATIONS_FININSHED.Remove({this, &LevelWinPopupMediator::OnViewAnimationFinished});
    view->INPUT_RECEIVED.Remove({this, &LevelWinPopupMediator::OnInputReceived});
    view->COMBO_SHOWED.Remove({this, &LevelWinPopupMediator::OnComboShowed});
  }
  if (_gameView != nullptr) _gameView->SetTutorialHintLayer(_gameView->TutorialHintRestaurantLayer());
  if (_listensToLevel) {
    // If the level's manager has already left the context, only the flag is cleared.
    if (const std::shared_ptr<GameManager> gameManager = GameManagerOfLevel())
      gameManager->UPDATE_COINS_AMOUNT.Remove({this, &LevelWinPopupMediator::OnUpdateCoinsAmount});
    _listensToLevel = false;
  }
  if (_timer != nullptr) _timer->POST_TICK.Remove({this, &LevelWinPopupMediator::OnPOST_TICK});
  // Pending flights and the counters' update are dropped.
  _timerDelayer.Dispose();
  // Stops the currency flights, which carry this mediator as their id.
  engine::Tweens::Kill(this);
  if (_gameView != nullptr) _gameView->SetEffectCameraIsActive(false);
  if (view != nullptr && view == this->View()) {
    // The title tweens end where they would, without their calls.
    engine::Tweens::Complete(view->GetTransform(), false, engine::TweenMatch::Id);
    if (_effectManager != nullptr) _effectManager->Kill(view);
    view->SetModel(nullptr);
  }
  if (_audioManager != nullptr) _audioManager->StopAll();
  if (_uiLinkManager != nullptr) _uiLinkManager->Unlink(UILinkKey::Combo);
  for (const std::shared_ptr<Mediator<>>& icon : _containerMediators) {
    icon->InternalHide();
    icon->Unmediate();
  }
  _containerMediators.clear();
  _subscribedView = nullptr;
  // From here on OnUpdateCoinsAmount returns at its model check.
  _model.reset();
}

// Returns the tiles once hiding is over. Each living tile drops its model before the factory takes
// all instances back, and both lists are emptied so that the next opening's front() is a new tile.
template <class T>
void LevelWinPopupMediator<T>::HideEnd() {
  BaseWindowMediator<T>::HideEnd();
  for (PurchaseCompleteView* tile : _entityViews) {
    if (!engine::Object::IsAlive(tile)) continue;
    tile->Dispose();
    tile->SetModel(nullptr);
  }
  _entityViews.clear();
  _entityModels.clear();
  if (T* view = this->View())
    if (view->Factory() != nullptr) view->Factory()->ReleaseAllInstances();
}

// The members are defined in this source file, so another view type needs its own instantiation
// here to link.
template class LevelWinPopupMediator<LevelWinPopupView>;

}  // namespace game
