/*
 * Maps each sprite name to one shared AsyncSprite, created on the first request. The typed getters
 * build a name and pass it to GetSprite; a new sprite then calls back into GetPrefabResult with
 * its full path to get its template. Entries stay until Withdraw or Dispose removes them.
 */
#include "Main/Managers/SpriteManager/SpriteManager.h"

#include <stdexcept>

#include "engine/Core/EnumNames.h"

namespace game {

namespace {

// The name replaces the three characters of {0}: CoinsUSA gives Currency/CoinsUSA. kEntity must
// keep that placeholder, or replace throws.
std::string Entity(const std::string& name) {
  std::string format = SpriteManager::kEntity;
  return format.replace(format.find("{0}"), 3, name);
}

}  // namespace

std::shared_ptr<AsyncSprite> SpriteManager::GetSprite(const std::string& spriteName,
                                                      const std::string& defaultSprite) {
  const std::string& name = spriteName.empty() ? defaultSprite : spriteName;
  if (name.empty()) return nullptr;
  auto found = _sprites.find(name);
  if (found != _sprites.end()) {
    // Reloading the same object lets its present holders receive the sprite too.
    if (found->second->IsDisposed()) found->second->Reload();
    return found->second;
  }
  auto sprite = std::make_shared<AsyncSprite>(name, _imageOverrideSpinnerManager, this);
  _sprites.emplace(name, sprite);
  return sprite;
}

std::shared_ptr<AsyncSprite> SpriteManager::GetEntitySprite(EntityType type) {
  return GetSprite(Entity(engine::EnumName(type)));
}

std::shared_ptr<AsyncSprite> SpriteManager::GetCurrentCoins() {
  if (_mapManager == nullptr) throw std::logic_error("SpriteManager: no map service for the current coins");
  return GetEntitySprite(_mapManager->GetCurrentCoinsType());
}

std::shared_ptr<AsyncSprite> SpriteManager::GetMainGoalSprite(MainGoalType type) {
  return GetSprite("MainGoal_" + engine::EnumName(type));
}

std::shared_ptr<AsyncSprite> SpriteManager::GetSecondaryGoalSprite(SecondaryGoalType type) {
  return GetSprite("SecondaryGoal_" + engine::EnumName(type));
}

std::shared_ptr<AsyncSprite> SpriteManager::GetDurationObjectiveSprite(DurationObjectiveType type) {
  return GetSprite("DurationObjective_" + engine::EnumName(type));
}

std::shared_ptr<AsyncSprite> SpriteManager::GetCharacterAvatar(CharacterAvatarType type) {
  return GetSprite("Avatars/" + engine::EnumName(type));
}

std::shared_ptr<AsyncSprite> SpriteManager::GetBotAvatar(const std::string& avatar) {
  return GetSprite(avatar);
}

std::shared_ptr<AsyncSprite> SpriteManager::GetFacebookSprite(const std::string& facebookId) {
  return GetSprite("FB_" + facebookId);
}

void SpriteManager::Withdraw(const std::shared_ptr<AsyncSprite>& sprite) {
  // The prefab manager decides first; if it declines, the sprite and the map stay untouched.
  // Result must be read before Dispose, which clears it.
  if (!sprite || _prefabManager == nullptr || !_prefabManager->Withdraw(sprite->Result())) return;
  sprite->Dispose();
  for (auto it = _sprites.begin(); it != _sprites.end(); ++it) {
    // Compared by object, because the map keys lack the Sprites/ prefix that the sprite's Name
    // carries.
    if (it->second == sprite) {
      _sprites.erase(it);
      break;
    }
  }
}

std::shared_ptr<PrefabResult> SpriteManager::GetPrefabResult(const std::string& spriteName) {
  // A sprite left with a null result reads as disposed, so the next GetSprite of its name tries
  // again.
  if (_prefabManager == nullptr) return nullptr;
  return _prefabManager->Get(spriteName, false, PrefabPriority::BelowNormal);
}

void SpriteManager::Dispose() {
  // Holders may keep their pointers past the clear, so each sprite is made to drop its result
  // first.
  for (auto& [name, sprite] : _sprites) sprite->Dispose();
  _sprites.clear();
}

}  // namespace game
