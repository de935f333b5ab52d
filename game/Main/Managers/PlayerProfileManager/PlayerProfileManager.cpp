/*
 * Keeps one PlayerModel in memory, which Initialize loads or creates, and derives the player id
 * and avatar path from it on request. The setters change the model and pass through Save, which
 * writes it whole and then tells listeners. Both injected managers must be set before use, and
 * Initialize must run before the getters mean anything.
 */
#include "Main/Managers/PlayerProfileManager/PlayerProfileManager.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/DataManager/DataType.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Core/Paths.h"

namespace game {

void PlayerProfileManager::Initialize(const GameConfig*) {
  bool isExists = false;
  _model = _dataManager->Load<PlayerModel>(DataType::Player, isExists);
  if (isExists) {
    // The id and the avatar name become parts of paths: a saved one that
    // would lead elsewhere is refused.
    bool refused = false;
    auto refuse = [&](std::string& field, const char* name, std::string fallback) {
      // An empty field is accepted and left empty; only a non-empty value that fails the check is
      // replaced.
      if (field.empty() || engine::Paths::IsPlainFileName(field)) return;
      Log::Error(Channel::Core, "The " + DataManager::SlotName(DataType::Player) + " field " + name + " \"" +
                                    field + "\" is no plain name; it was refused");
      field = std::move(fallback);
      refused = true;
    };
    refuse(_model.UserId, "UserId", _dataManager->CurrentUserId());
    refuse(_model.PlayerAvatar, "PlayerAvatar", std::string(kDefaultAvatar));
    // One write covers both fields, and in this case loading a stored model does raise
    // CHANGE_PLAYER_INFO.
    if (refused) Save();
    return;
  }
  _model = PlayerModel();
  _model.UserId = _dataManager->CurrentUserId();
  // The UserId has to be set first, because PlayerId() reads it: id 42 gives "Player42", and a
  // profile id that is not a GUID gives "Player0".
  _model.PlayerName = StringUtil::Format(kPlayer, {std::to_string(PlayerId())});
  _model.PlayerAvatar = std::string(kDefaultAvatar);
  Save();
}

uint64_t PlayerProfileManager::PlayerId() const {
  std::optional<uint64_t> id = _model.GetPlayerId();
  if (!id) {
    Log::Warning(Channel::Core, "The profile id \"" + _model.UserId + "\" is not a GUID: the player id is 0");
    return 0;
  }
  return *id;
}

std::string PlayerProfileManager::GetPlayerId() const {
  return std::to_string(PlayerId());
}

// Large ids wrap and may turn negative: 3000000000000 / 1000 is 3000000000, which becomes
// -1294967296. The result is stable for a given profile id.
int32_t PlayerProfileManager::GetIntPlayerId() const {
  return static_cast<int32_t>(static_cast<uint32_t>(PlayerId() / 1000));
}

// The path is built from the current icon name on each call, for example "Avatars/no-avatar-icon".
std::shared_ptr<AsyncSprite> PlayerProfileManager::GetAvatar() {
  return _spriteManager->GetSprite(StringUtil::Format(kAvatarPath, {_model.PlayerAvatar}));
}

void PlayerProfileManager::SetIconName(const std::string& name) {
  _model.PlayerAvatar = name;
  Save();
}

std::string PlayerProfileManager::SetPlayerName(const std::string& name) {
  _model.PlayerName = name;
  Save();
  return name;
}

void PlayerProfileManager::Save() {
  _dataManager->Save(DataType::Player, _model);
  // Raised after the write, so a listener that reads the slot finds the new model.
  CHANGE_PLAYER_INFO.Invoke();
}

LoginAppType PlayerProfileManager::GetUserAuthorizationMethod() {
  return _dataManager->GetUserAuthorizationMethod();
}

// Touches only the login type: the model stays as it is and no event is raised.
void PlayerProfileManager::Logout() {
  _dataManager->Save(DataType::AuthorizationType, LoginAppType::Guest);
}

}  // namespace game
