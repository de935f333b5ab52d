#pragma once
// Loads social-network profile pictures (sprite names "FB_" + user id) from
// the graph service of the app configuration's GraphHost, https only:
//   GET https://<GraphHost>/<id>/picture?type=normal&width=150&height=150
//   Authorization: Bearer <access token>
// The token travels only in that header and is never logged. No host, or no
// token (a guest), makes no request: the failure path. Copies live in the
// persistent folder's "Avatars" folder as "FB_<id>.png"; the default is
// "Sprites/Avatars/no-avatar-icon". See AvatarLoaderBase.
//
// Injected: ISocialAccessToken (the social-network account service).
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/PrefabManager/AvatarLoaderBase.h"
#include "Main/Managers/PrefabManager/ISocialAccessToken.h"
#include "Main/Managers/PrefabManager/ISocialAvatarLoader.h"

namespace game {

class AsyncAvatarLoader : public ISocialAvatarLoader, public AvatarLoaderBase, public virtual IInjectable {
 public:
  static constexpr const char* kFBPrefix = "FB_";
  static constexpr const char* kAvatarPath = "Avatars/{0}";
  static constexpr const char* kPicturePath = "/picture?type=normal&width=150&height=150";

  // The engine's shared HTTPS client.
  AsyncAvatarLoader() : AsyncAvatarLoader(nullptr) {}
  // A given client (not owned; outlives this).
  explicit AsyncAvatarLoader(engine::HttpClient* client);

 protected:
  PD_INJECT(IInjectable, &AsyncAvatarLoader::_facebookManager)

  RequestPlan PlanRequest(const PrefabResult& result) const override;

  ISocialAccessToken* _facebookManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AsyncAvatarLoader, "Game.Managers.AsyncAvatarLoader")
