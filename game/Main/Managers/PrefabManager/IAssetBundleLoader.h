#pragma once
// The loader of templates that live in asset bundles, as the template service
// uses it: the manifest look-up that routes a name to a bundle, the load of
// such a name, the clean-up at state changes, and COMPLETE when a bundle
// finished (loaded or failed). PrefabManager subscribes to COMPLETE to move
// or drop the templates that waited for the bundle.
#include <cstdint>
#include <string>

#include "Main/Core/OneListener.h"
#include "Main/Managers/PrefabManager/AssetBundleResult.h"
#include "Main/Managers/PrefabManager/IAsyncLoader.h"

namespace game {

class IAssetBundleLoader : public virtual IAsyncLoader {
 public:
  OneListener<AssetBundleResult*> COMPLETE;

  // Reads the bundle manifest.
  virtual void Initialize() = 0;
  // The bundle path of a template name, or "" (and version 0) when no
  // manifest entry lists it.
  virtual std::string GetBundlePathAndVersion(const std::string& prefabName, uint32_t& version) = 0;
  // Ends the bundle loads under way and unloads bundles nothing uses.
  virtual void Collect() = 0;
  virtual void ClearCache() = 0;
};

}  // namespace game
