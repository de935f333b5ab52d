#pragma once
// A source of assets for PrefabManager: shipped resources, asset bundles or
// downloaded pictures. A loader that loads at once completes the result before
// Load returns; otherwise it gives the result its step routine (Enumerator)
// and puts it into the container at the result's priority, or into the
// waiting list when it waits for a bundle.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/IDisposable.h"

namespace game {

class PrefabResult;
class LoadingPrefabsContainer;

class IAsyncLoader : public virtual IDisposable {
 public:
  virtual void Load(const std::shared_ptr<PrefabResult>& result, bool sync, const std::string& bundlePath,
                    uint32_t version, LoadingPrefabsContainer& loadingFromResources,
                    std::vector<std::shared_ptr<PrefabResult>>& waitingLoadingFromBundles) = 0;
  void Dispose() override {}
};

}  // namespace game
