#pragma once
// Loads shipped resources for PrefabManager: at once, or as a step routine
// that the manager's loading routine advances one step per frame. Names that
// contain "Sprites/" load as sprites.
#include "Main/Managers/PrefabManager/IAsyncLoader.h"
#include "engine/Runtime/Routine.h"

namespace game {

class AsyncResourceLoader : public IAsyncLoader {
 public:
  static constexpr const char* kSprites = "Sprites/";
  static constexpr const char* kNotFound = "Not found asset at path ";

  void Load(const std::shared_ptr<PrefabResult>& result, bool sync, const std::string& bundlePath,
            uint32_t version, LoadingPrefabsContainer& loadingFromResources,
            std::vector<std::shared_ptr<PrefabResult>>& waitingLoadingFromBundles) override;

  static void LoadImmediately(PrefabResult& result);

 private:
  // The result owns the routine, so the routine never outlives it.
  static engine::Routine LoadRoutine(PrefabResult* result);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AsyncResourceLoader, "Game.Managers.AsyncResourceLoader")
