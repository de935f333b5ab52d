/*
 * Routes a name to a loader by its last path segment and its bundle path. PrefabManager calls
 * GetBundlePathAndVersion first and feeds the answer to GetPath, where picture prefixes win over a
 * bundle.
 */
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"

#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"
#include "Main/Managers/PrefabManager/IAssetBundleLoader.h"
#include "Main/Managers/PrefabManager/IBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/ISocialAvatarLoader.h"

namespace game {

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  // Searching backwards from position 0 can match only at the start.
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

std::string PrefabPathProvider::GetBundlePathAndVersion(const std::string& prefabName, uint32_t& version) {
  version = 0;
  if (_bundleLoader == nullptr) return {};
  return _bundleLoader->GetBundlePathAndVersion(prefabName, version);
}

std::string PrefabPathProvider::GetPath(const std::string& pathName, const std::string& bundlePath,
                                        IAsyncLoader*& loader) {
  // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
  const std::string fileName = pathName.substr(pathName.find_last_of('/') + 1);
  if (StartsWith(fileName, kSocialPrefix)) {
    loader = _avatarLoader;
    return pathName;
  }
  // "Avatar12" goes to the bot loader, while plain "Avatar" and "AvatarChooseX" are treated as
  // ordinary assets.
  if (StartsWith(fileName, kBotPrefix) && !StartsWith(fileName, kBotExclusion) && fileName != kBotPrefix) {
    loader = _botAvatarLoader;
    return pathName;
  }
  if (!bundlePath.empty()) {
    loader = _bundleLoader;
    // "Windows/Background.prefab" becomes "Background"; a name without a dot stays whole.
    return fileName.substr(0, fileName.rfind('.'));
  }
  loader = _resourceLoader;
  return pathName;
}

}  // namespace game
