/*
 * Presents the welcome gifts of a newly opened restaurant and hands them over when the player
 * leaves the popup. Show fills the model, keeps the gifts in a list and schedules the firework
 * sounds on a delayer that the timer's post tick drives. Play and the close button both grant the
 * gifts, and _isClosing lets only the first of them through. Play also queues the level start
 * popup in the lobby. Hide drops the subscriptions and the delayer but leaves the gift list alone.
 */
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedPopupMediator.h"

#include "Main/Config/GameConfig.h"
#include "Main/Core/Context.h"
#include "Main/Core/Timer.h"
#include "Main/Lobby/LobbyManager.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Particles/ParticleSystem.h"

namespace game {

// The methods below accept a null service and skip just the part that needs it.
void NewRestaurantOpenedPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<NewRestaurantOpenedPopupView>::CollectInjectFields(inject);
  inject.Fields(&NewRestaurantOpenedPopupMediator::_localizationManager,
                &NewRestaurantOpenedPopupMediator::_userManager, &NewRestaurantOpenedPopupMediator::_spriteManager,
                &NewRestaurantOpenedPopupMediator::_gameConfig, &NewRestaurantOpenedPopupMediator::_mapManager,
                &NewRestaurantOpenedPopupMediator::_storageManager, &NewRestaurantOpenedPopupMediator::_timer,
                &NewRestaurantOpenedPopupMediator::_audioManager, &NewRestaurantOpenedPopupMediator::_context);
}

void NewRestaurantOpenedPopupMediator::Show() {
  NewRestaurantOpenedPopupView* view = View();
  if (view == nullptr) return;
  // Hide leaves the flag true, so without this reset a second showing would ignore Play and the
  // close button.
  _isClosing = false;
  // A new delayer for each showing, so no sound waits over from the previous one.
  _timerDelayer = std::make_unique<TimerDelayer>();
  view->ALL_ANIMATION_FINISHED.Add({this, &NewRestaurantOpenedPopupMediator::OnAllAnimationFinished});
  // One explosion sound per fireworks burst, when it starts.
  for (engine::ParticleSystem* fireworks : view->FireworksParticleSystems()) {
    if (fireworks == nullptr) continue;
    AudioManager* audio = _audioManager;
    // The delay is the burst's own start delay, so bursts starting at 0.5 and 1.2 give two sounds
    // at those times. The action captures the audio manager and not the mediator.
    _timerDelayer->DelayAction(fireworks->StartDelayMax(), [audio] {
      if (audio != nullptr) audio->PlaySound(SoundType::FireworksExp);
    });
  }
  // Without a localization manager the key itself is shown.
  auto text = [this](std::string_view key) {
    return _localizationManager != nullptr ? _localizationManager->Get(std::string(key)) : std::string(key);
  };
  const NewRestaurantsRewardsInfo rewards =
      _gameConfig != nullptr ? _gameConfig->NewRestaurantsRewardsInfo() : NewRestaurantsRewardsInfo{};
  auto model = std::make_shared<NewRestaurantOpenedModel>();
  model->LocalizedTitle = text(kTitle);
  model->LocalizedGifts = text(kGifts);
  model->LocalizedMinutes = text(kMinutes);
  model->LocalizedPlay = text(kPlay);
  model->TimeMinutesReward = rewards.UnlimitedMinutes;
  model->GemsCountReward = rewards.Gems;
  // The booster gift is optional: without an entity the count is 0, no picture is requested and no
  // third gift is listed.
  model->BoosterCountReward = rewards.Entity ? rewards.Entity->Count : 0;
  if (_spriteManager != nullptr) {
    // The enumerator's name becomes part of the picture's path, so renaming an entity type changes
    // which picture is looked up.
    if (rewards.Entity)
      model->BoosterRewardImage =
          _spriteManager->GetSprite(StringUtil::Format(kPathCurrency, {engine::EnumName(rewards.Entity->Id)}));
    if (_userManager != nullptr)
      model->NextRestaurantPreviewImage = _spriteManager->GetSprite(
          StringUtil::Format(kPathNewRestaurants, {engine::EnumName(_userManager->LevelInfo().Type)}));
  }
  // Handed over only when filled, because the model's plain fields do not announce a later write
  // by themselves.
  view->SetModel(model);
  // Emptied first, or a second showing would grant the earlier gifts again. With 30 minutes, 20
  // gems and a booster the list ends up with three entries, the last being the configuration's own
  // object.
  _entityList.clear();
  _entityList.push_back(std::make_shared<Entity>(EntityType::UnlimitedLives, rewards.UnlimitedMinutes));
  _entityList.push_back(std::make_shared<Entity>(EntityType::Gems, rewards.Gems));
  if (rewards.Entity) _entityList.push_back(rewards.Entity);
  if (_timer != nullptr) {
    _timer->POST_TICK.Add({this, &NewRestaurantOpenedPopupMediator::OnPostTick});
    // Set only when a timer was there to subscribe to, which lets Hide use _timer without testing
    // it.
    _subscribed = true;
  }
  view->INPUT_RECEIVED.Add({this, &NewRestaurantOpenedPopupMediator::OnInputReceived});
}

void NewRestaurantOpenedPopupMediator::Hide() {
  _isClosing = true;
  if (NewRestaurantOpenedPopupView* view = View()) {
    view->SetModel(nullptr);
    view->ALL_ANIMATION_FINISHED.Remove({this, &NewRestaurantOpenedPopupMediator::OnAllAnimationFinished});
    view->INPUT_RECEIVED.Remove({this, &NewRestaurantOpenedPopupMediator::OnInputReceived});
  }
  if (_timerDelayer) _timerDelayer->Dispose();
  // From here no waiting sound can come due, since OnPostTick finds no delayer to tick.
  _timerDelayer.reset();
  if (_subscribed) {
    _subscribed = false;
    _timer->POST_TICK.Remove({this, &NewRestaurantOpenedPopupMediator::OnPostTick});
  }
}

// The test matters because Hide drops the delayer before it unsubscribes from the timer.
void NewRestaurantOpenedPopupMediator::OnPostTick() {
  if (_timerDelayer) _timerDelayer->Tick();
}

void NewRestaurantOpenedPopupMediator::OnAllAnimationFinished() {
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::CongratsSound);
}

void NewRestaurantOpenedPopupMediator::OnInputReceived(NewRestaurantOpenedInput input, const std::any&) {
  if (input != NewRestaurantOpenedInput::Play || _isClosing) return;
  // Set before closing starts, so a second tap or a close click arriving meanwhile cannot grant
  // the gifts twice.
  _isClosing = true;
  CloseThis();
  // Still has its gifts even if closing has already run Hide, which does not clear the list.
  GrantCopies();
  QueueLevelStart();
}

// Leaving this way still grants the gifts but queues no level start.
void NewRestaurantOpenedPopupMediator::OnCLOSE_CLICKED() {
  if (_isClosing) return;
  BaseWindowMediator<NewRestaurantOpenedPopupView>::OnCLOSE_CLICKED();
  _isClosing = true;
  GrantCopies();
}

void NewRestaurantOpenedPopupMediator::GrantCopies() {
  if (_storageManager == nullptr) return;
  // The configuration's entity stays the configuration's: the store gets copies.
  EntityList copies;
  // Empty entries are dropped, and only the id and count are carried over.
  for (const auto& gift : _entityList)
    if (gift) copies.push_back(std::make_shared<Entity>(gift->Id, gift->Count));
  _storageManager->ShowEntities(copies, nullptr, false);
}

// Each missing piece ends this quietly; the gifts have already been granted by then.
void NewRestaurantOpenedPopupMediator::QueueLevelStart() {
  if (_mapManager == nullptr || _gameConfig == nullptr) return;
  bool isFinishGroup = false;
  const int index = _mapManager->FindCurrentPurpleMapIndex(isFinishGroup);
  // With 10 levels, indexes 0 to 9 pass; -1 or 10 opens nothing.
  if (index < 0 || index >= _gameConfig->LevelsCount()) return;
  // The lobby manager is looked up at this moment instead of being injected, and Contains is asked
  // first because the context may not hold one.
  if (_context == nullptr || !_context->Contains<LobbyManager>()) return;
  const LevelInfo level = _gameConfig->GetLevel(index);
  // The popup takes the level's index, but the sub-level is looked up by the level's Number; the
  // two must not be swapped. Opening goes through the lobby's action queue, not directly from this
  // closing popup.
  _context->Get<LobbyManager>()->AddAction(std::make_shared<OpenWindowInSequenceAction>(
      WindowPopUp::LevelStartPopup, Arguments(index, _mapManager->GetUncompleteSubLevelIndex(level.Number))));
}

}  // namespace game
