#pragma once
// Stand-in of the two avatar loaders until picture downloads are built: every
// avatar loads asynchronously as the shipped default picture, and fails when
// the app ships none.
//
//   auto avatars = std::make_shared<ShippedAvatarLoader>();
//   context->InstallByType<ISocialAvatarLoader>(avatars);
//   context->InstallByType<IBotAvatarLoader>(avatars);
#include "Main/Managers/PrefabManager/IBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/ISocialAvatarLoader.h"
#include "engine/Runtime/Routine.h"

namespace game {

class ShippedAvatarLoader : public ISocialAvatarLoader, public IBotAvatarLoader {
 public:
  static constexpr const char* kDefaultAvatar = "Sprites/Avatars/no-avatar-icon";

  void Load(const std::shared_ptr<PrefabResult>& result, bool sync, const std::string& bundlePath,
            uint32_t version, LoadingPrefabsContainer& loadingFromResources,
            std::vector<std::shared_ptr<PrefabResult>>& waitingLoadingFromBundles) override;

 private:
  static engine::Routine LoadRoutine(PrefabResult* result);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShippedAvatarLoader, "Game.Managers.ShippedAvatarLoader")
