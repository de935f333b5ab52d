#pragma once
// Sprites by name, each handed out as one shared AsyncSprite for the life of
// the service. A sprite that failed or was let go is loaded again by the next
// request of its name.
//
//   auto coins = _spriteManager->GetEntitySprite(EntityType::CoinsUSA);   // "Sprites/Currency/CoinsUSA"
//   auto avatar = _spriteManager->GetSprite(iconName, "Avatars/no-avatar-icon");
//
// Injected: PrefabManager, ImageOverrideSpinnerManager, ICurrentCoinsProvider
// (the map progress service). Main thread only.
#include <map>
#include <memory>
#include <string>

#include "Main/Config/DurationObjectiveType.h"
#include "Main/Config/MainGoalType.h"
#include "Main/Config/SecondaryGoalType.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/Managers/SpriteManager/CharacterAvatarType.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class SpriteManager : public virtual IInjectable, public virtual IDisposable {
 public:
  static constexpr const char* kEntity = "Currency/{0}";

  // The sprite of `spriteName`, or of `defaultSprite` when the name is empty;
  // null when both are empty.
  std::shared_ptr<AsyncSprite> GetSprite(const std::string& spriteName,
                                         const std::string& defaultSprite = "");
  std::shared_ptr<AsyncSprite> GetEntitySprite(EntityType type);
  // The coin sprite of the map the player is on.
  std::shared_ptr<AsyncSprite> GetCurrentCoins();
  std::shared_ptr<AsyncSprite> GetMainGoalSprite(MainGoalType type);
  std::shared_ptr<AsyncSprite> GetSecondaryGoalSprite(SecondaryGoalType type);
  std::shared_ptr<AsyncSprite> GetDurationObjectiveSprite(DurationObjectiveType type);
  std::shared_ptr<AsyncSprite> GetCharacterAvatar(CharacterAvatarType type);
  std::shared_ptr<AsyncSprite> GetBotAvatar(const std::string& avatar);
  std::shared_ptr<AsyncSprite> GetFacebookSprite(const std::string& facebookId);
  // Takes back the request of a sprite still waiting for its bundle (see
  // PrefabManager::Withdraw): the sprite is forgotten, and the next GetSprite
  // of its name asks anew. Nothing for a sprite loaded or loading otherwise.
  void Withdraw(const std::shared_ptr<AsyncSprite>& sprite);
  // The template result of a full sprite path (asynchronous, BelowNormal).
  std::shared_ptr<PrefabResult> GetPrefabResult(const std::string& spriteName);

  void Dispose() override;
  size_t Count() const { return _sprites.size(); }

 protected:
  PD_INJECT(IInjectable, &SpriteManager::_prefabManager, &SpriteManager::_imageOverrideSpinnerManager,
            &SpriteManager::_mapManager)

  PrefabManager* _prefabManager = nullptr;
  ImageOverrideSpinnerManager* _imageOverrideSpinnerManager = nullptr;
  ICurrentCoinsProvider* _mapManager = nullptr;

 private:
  std::map<std::string, std::shared_ptr<AsyncSprite>> _sprites;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SpriteManager, "Game.Managers.SpriteManager")
