/*
 * Loads assets from the app's own resources by PrefabPath. Load either finishes the result at once
 * through LoadImmediately or gives it a LoadRoutine and adds it to the caller's container, to be
 * finished later. Both ways ask for a sprite when the path contains the sprite folder, and report
 * through the result's Complete. The bundle path, version and waiting list go unused here.
 */
#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PrefabManager/LoadingPrefabsContainer.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Resources/Template.h"

namespace game {

namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

engine::AssetKind KindOf(const std::string& path) {
  return path.find(AsyncResourceLoader::kSprites) != std::string::npos ? engine::AssetKind::Sprite
                                                                       : engine::AssetKind::Any;
}

// The file name of a name without its directory and extension.
std::string BareName(const std::string& name) {
  // With no slash, npos plus 1 wraps to 0 and the whole name is kept. The cut is at the first dot:
  // "Scenes/Map.v2.x" gives "Map".
  std::string file = name.substr(name.find_last_of('/') + 1);
  return file.substr(0, file.find('.'));
}

}  // namespace

void AsyncResourceLoader::Load(const std::shared_ptr<PrefabResult>& result, bool sync, const std::string&,
                               uint32_t, LoadingPrefabsContainer& loadingFromResources,
                               std::vector<std::shared_ptr<PrefabResult>>&) {
  if (!result) return;
  if (sync) {
    LoadImmediately(*result);
    return;
  }
  result->Enumerator = LoadRoutine(result.get());
  loadingFromResources.Add(result);
}

// A missing asset is logged and fails the result, but Error is not set here, unlike in
// LoadRoutine.
void AsyncResourceLoader::LoadImmediately(PrefabResult& result) {
  result.Asset = engine::Resources::Load(result.PrefabPath, KindOf(result.PrefabPath));
  if (!result.Asset) Log::Error(Channel::Bundle, kNotFound + result.PrefabPath + " " + result.Name);
  result.Complete(result.Asset != nullptr);
}

engine::Routine AsyncResourceLoader::LoadRoutine(PrefabResult* result) {
  // A scene completes with Asset untouched. A path with the scene extension that SceneLoader
  // cannot load goes on to the ordinary request.
  if (EndsWith(result->PrefabPath, engine::Template::kSceneExtension) &&
      engine::SceneLoader::CanBeLoaded(BareName(result->Name))) {
    result->Complete(true);  // the scene itself is loaded by its user
    co_return;
  }
  auto request = engine::Resources::LoadAsync(result->PrefabPath, KindOf(result->PrefabPath));
  while (true) {
    if (request->IsDone()) {
      result->Asset = request->GetAsset();
      if (!result->Asset) {
        result->Error = kNotFound + result->PrefabPath + " " + result->Name;
        Log::Error(Channel::Bundle, *result->Error);
      }
      result->Complete(result->Asset != nullptr);
      co_return;
    }
    result->Progress = request->Progress();
    if (!result->IsLoading) co_return;  // unloaded meanwhile
    co_yield nullptr;
  }
}

}  // namespace game
