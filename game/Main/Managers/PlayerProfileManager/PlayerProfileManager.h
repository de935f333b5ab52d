#pragma once
// The player's public identity: display name, avatar icon name, the numeric
// player id made from the profile id, and the login type of the profile. The
// settings, avatar and cover windows, the lobby's avatar button and the
// tournament show or use it as the player.
//
//   _playerProfileManager->Initialize(config);      // loads the model, or makes and saves a new one
//   std::string name = _playerProfileManager->GetPlayerName();
//   _playerProfileManager->CHANGE_PLAYER_INFO.Add({this, &AvatarButton::Refresh});
//
// Saved in profile slot Player (PlayerModel); the login type in slot
// AuthorizationType. Not a Manager: the authorization state initialises it
// once the configuration is loaded. Injected: DataManager, SpriteManager.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DataManager/LoginAppType.h"
#include "Main/Managers/PlayerProfileManager/PlayerModel.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"

namespace game {

class GameConfig;

class PlayerProfileManager : public virtual IInjectable, public virtual IDisposable {
 public:
  static constexpr std::string_view kPlayer = "Player{0}";
  static constexpr std::string_view kDefaultAvatar = "no-avatar-icon";
  static constexpr std::string_view kAvatarPath = "Avatars/{0}";

  // After every save of the model.
  OneListener<> CHANGE_PLAYER_INFO;

  PlayerProfileManager() = default;
  PlayerProfileManager(const PlayerProfileManager&) = delete;
  PlayerProfileManager& operator=(const PlayerProfileManager&) = delete;

  // Uses the stored model when there is one (no event); otherwise makes one
  // for the current profile id and saves it.
  void Initialize(const GameConfig* gameConfig);
  void Dispose() override {}

  // The player id in decimal ("0" for a profile id that is not a GUID).
  std::string GetPlayerId() const;
  // The player id / 1000, its low 32 bits as a signed number: the
  // tournament's seed and the name of the player's league and rivals.
  int32_t GetIntPlayerId() const;
  std::string GetPlayerName() const { return _model.PlayerName; }
  std::string GetIconName() const { return _model.PlayerAvatar; }
  std::shared_ptr<AsyncSprite> GetAvatar();
  void SetIconName(const std::string& name);
  std::string SetPlayerName(const std::string& name);
  // Stores the model in slot Player and raises CHANGE_PLAYER_INFO.
  void Save();
  // The login type of slot AuthorizationType; Guest when empty.
  LoginAppType GetUserAuthorizationMethod();
  // Stores Guest as the login type.
  void Logout();

  const PlayerModel& Model() const { return _model; }

 protected:
  PD_INJECT(IInjectable, &PlayerProfileManager::_dataManager, &PlayerProfileManager::_spriteManager)

  DataManager* _dataManager = nullptr;
  SpriteManager* _spriteManager = nullptr;

 private:
  uint64_t PlayerId() const;

  PlayerModel _model;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PlayerProfileManager, "Game.Managers.PlayerProfileManager")
