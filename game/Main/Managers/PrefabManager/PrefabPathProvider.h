#pragma once
// Chooses where an asset name comes from: a social-network picture ("FB_"),
// a bot picture ("Avatar..."), an asset bundle (the manifest lists the name)
// or the shipped resources, and the path that loader understands.
#include <cstdint>
#include <string>

#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"
#include "Main/Managers/PrefabManager/IAssetBundleLoader.h"
#include "Main/Managers/PrefabManager/IBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/ISocialAvatarLoader.h"

namespace game {

class PrefabPathProvider : public virtual IInjectable {
 public:
  static constexpr const char* kSocialPrefix = "FB_";
  static constexpr const char* kBotPrefix = "Avatar";
  static constexpr const char* kBotExclusion = "AvatarChoose";

  // The bundle path of a name, "" when no bundle holds it.
  std::string GetBundlePathAndVersion(const std::string& prefabName, uint32_t& version);
  // The path for the chosen loader (stored in `loader`).
  std::string GetPath(const std::string& pathName, const std::string& bundlePath, IAsyncLoader*& loader);

 protected:
  PD_INJECT(IInjectable, &PrefabPathProvider::_resourceLoader, &PrefabPathProvider::_bundleLoader,
            &PrefabPathProvider::_avatarLoader, &PrefabPathProvider::_botAvatarLoader)

  AsyncResourceLoader* _resourceLoader = nullptr;
  IAssetBundleLoader* _bundleLoader = nullptr;
  ISocialAvatarLoader* _avatarLoader = nullptr;
  IBotAvatarLoader* _botAvatarLoader = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PrefabPathProvider, "Game.Managers.PrefabPathProvider")
