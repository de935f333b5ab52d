#pragma once
// The new-restaurant popup (NewRestaurantOpened): the new restaurant's picture,
// fireworks and the configured welcome gifts. Play grants copies of the gifts
// through the reward window and queues the level start popup of the player's
// next level on the lobby queue; the close button (where the template has
// one) only grants. Neither the dimmed background nor the back key closes it,
// and taps during the closing do nothing.
#include <memory>
#include <string_view>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Core/Inject.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class AudioManager;
class Context;
class GameConfig;
class LocalizationManager;
class MapManager;
class SpriteManager;
class StorageManager;
class Timer;
class UserManager;

class NewRestaurantOpenedPopupMediator : public BaseWindowMediator<NewRestaurantOpenedPopupView> {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  static constexpr std::string_view kTitle = "new_restaurant_title";
  static constexpr std::string_view kGifts = "new_restaurant_gifts";
  static constexpr std::string_view kMinutes = "new_restaurant_minutes";
  static constexpr std::string_view kPlay = "new_restaurant_play";
  static constexpr std::string_view kPathNewRestaurants = "NewRestaurants/{0}";
  static constexpr std::string_view kPathCurrency = "Currency/{0}";

  bool IsAccessClose() const override { return false; }
  // The gifts as configured, in their order (lives, gems, the entity).
  const EntityList& Gifts() const { return _entityList; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void OnCLOSE_CLICKED() override;
  void OnBackButton() override {}

 private:
  void OnInputReceived(NewRestaurantOpenedInput input, const std::any& arg);
  void OnAllAnimationFinished();
  void OnPostTick();
  void GrantCopies();
  void QueueLevelStart();

  LocalizationManager* _localizationManager = nullptr;
  UserManager* _userManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  const GameConfig* _gameConfig = nullptr;
  MapManager* _mapManager = nullptr;
  StorageManager* _storageManager = nullptr;
  Timer* _timer = nullptr;
  AudioManager* _audioManager = nullptr;
  Context* _context = nullptr;

  std::unique_ptr<TimerDelayer> _timerDelayer;
  EntityList _entityList;
  bool _subscribed = false;
  bool _isClosing = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NewRestaurantOpenedPopupMediator, "Game.UI.NewRestaurantOpenedPopupMediator")
