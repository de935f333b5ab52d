/*
 * Answers every avatar request with one shipped picture: Load ties a coroutine to the result and
 * adds it to the container, and the coroutine fills Asset and completes the result.
 */
#include "Main/Managers/PrefabManager/ShippedAvatarLoader.h"

#include "Main/Managers/PrefabManager/LoadingPrefabsContainer.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "engine/Resources/Resources.h"

namespace game {

void ShippedAvatarLoader::Load(const std::shared_ptr<PrefabResult>& result, bool, const std::string&,
                               uint32_t, LoadingPrefabsContainer& loadingFromResources,
                               std::vector<std::shared_ptr<PrefabResult>>&) {
  if (!result) return;
  // The routine keeps only a raw pointer, so it must not be resumed once the result is gone.
  result->Enumerator = LoadRoutine(result.get());
  loadingFromResources.Add(result);
}

engine::Routine ShippedAvatarLoader::LoadRoutine(PrefabResult* result) {
  if (engine::Resources::Exists(kDefaultAvatar, engine::AssetKind::Sprite)) {
    result->Asset = engine::Resources::Load(kDefaultAvatar, engine::AssetKind::Sprite);
  }
  result->Complete(result->Asset != nullptr);
  co_return;
}

}  // namespace game
