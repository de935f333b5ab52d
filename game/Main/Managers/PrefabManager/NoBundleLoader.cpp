/*
 * Answers a lookup with version 0 and an empty path, which makes PrefabPathProvider pass over this
 * loader, and ends a direct Load as failed.
 */
#include "Main/Managers/PrefabManager/NoBundleLoader.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"

namespace game {

std::string NoBundleLoader::GetBundlePathAndVersion(const std::string&, uint32_t& version) {
  version = 0;
  return {};
}

void NoBundleLoader::Load(const std::shared_ptr<PrefabResult>& result, bool, const std::string& bundlePath,
                          uint32_t, LoadingPrefabsContainer&, std::vector<std::shared_ptr<PrefabResult>>&) {
  if (!result) return;
  // Error is set before Complete, so COMPLETE listeners can already read it.
  result->Error = "bundle " + bundlePath + " not available";
  Log::Error(Channel::Bundle, *result->Error + " for " + result->Name);
  result->Complete(false);
}

}  // namespace game
