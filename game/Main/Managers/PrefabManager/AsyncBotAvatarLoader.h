#pragma once
// Loads tournament bot pictures (sprite names beginning with "Avatar") from
// the cloud storage bucket of the app configuration, https only:
//   GET https://<StorageHost>/<bucket>/AddressableAssets/Android/avatars/<name>.png
// No storage host makes no request: the failure path. Copies live in the
// persistent folder's "Sprites" folder as "<name>.png"; the default is
// "Sprites/Sprites/no-avatar-icon". See AvatarLoaderBase.
#include "Main/Managers/PrefabManager/AvatarLoaderBase.h"
#include "Main/Managers/PrefabManager/IBotAvatarLoader.h"

namespace game {

class AsyncBotAvatarLoader : public IBotAvatarLoader, public AvatarLoaderBase {
 public:
  static constexpr const char* kBotAvatarPrefix = "Avatar";
  static constexpr const char* kAvatarPath = "Sprites/{0}";
  static constexpr const char* kAvatarsFolder = "AddressableAssets/Android/avatars";

  // The engine's shared HTTPS client.
  AsyncBotAvatarLoader() : AsyncBotAvatarLoader(nullptr) {}
  // A given client (not owned; outlives this).
  explicit AsyncBotAvatarLoader(engine::HttpClient* client);

 protected:
  RequestPlan PlanRequest(const PrefabResult& result) const override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AsyncBotAvatarLoader, "Game.Managers.AsyncBotAvatarLoader")
