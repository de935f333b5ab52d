#include "engine/Resources/SceneLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Resources/Template.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<Scene>>& Owned() {
  static std::vector<std::unique_ptr<Scene>> scenes;
  return scenes;
}

struct Listener {
  int id;
  SceneLoader::LoadedListener callback;
};
std::vector<Listener>& Listeners() {
  static std::vector<Listener> listeners;
  return listeners;
}
int& NextListenerId() {
  static int next = 1;
  return next;
}

std::string BaseName(std::string name) {
  const std::string ext = Template::kSceneExtension;
  if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
    name.resize(name.size() - ext.size());
  if (name.size() > 6 && name.compare(name.size() - 6, 6, ".scene") == 0) name.resize(name.size() - 6);
  return name.substr(name.find_last_of('/') + 1);
}

// The resource path (without extension) of a scene file of that name.
std::string FindScene(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path root(Paths::DataFolder());
  std::string wanted = BaseName(name) + Template::kSceneExtension;
  for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
    if (e.is_regular_file() && e.path().filename().string() == wanted) {
      std::string rel = fs::relative(e.path(), root).generic_string();
      return rel.substr(0, rel.size() - std::string(Template::kSceneExtension).size());
    }
  }
  return {};
}

}  // namespace

bool SceneLoader::CanBeLoaded(const std::string& name) {
  return !name.empty() && !FindScene(name).empty();
}

Scene* SceneLoader::Load(const std::string& name, bool additive) {
  std::string path = FindScene(name);
  if (path.empty()) {
    Console::Error("Scene '" + name + "' cannot be loaded: no such scene");
    return nullptr;
  }
  std::string error;
  auto tmpl = Template::LoadFile(path, true, &error);
  if (!tmpl) {
    Console::Error("Scene '" + name + "' cannot be loaded: " + error);
    return nullptr;
  }
  if (!additive) UnloadAll();
  Owned().push_back(std::make_unique<Scene>(BaseName(name)));
  Scene* scene = Owned().back().get();
  scene->SetActive();
  tmpl->InstantiateAll();
  // A copy: a listener may remove itself (or another) while it runs.
  std::vector<Listener> listeners = Listeners();
  for (const Listener& listener : listeners) {
    const auto& live = Listeners();
    bool still = std::any_of(live.begin(), live.end(), [&](const Listener& l) { return l.id == listener.id; });
    if (still) listener.callback(scene);
  }
  return scene;
}

void SceneLoader::Unload(Scene* scene) {
  // Taken off the list before it is torn down: a component's teardown may
  // unload another scene (a state leaving its additive scene).
  auto& owned = Owned();
  auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& s) { return s.get() == scene; });
  if (it == owned.end()) return;
  std::unique_ptr<Scene> gone = std::move(*it);
  owned.erase(it);
  gone.reset();
}

void SceneLoader::UnloadAll() {
  // In load order; a scene that a teardown unloads meanwhile is no longer
  // listed, so nothing is torn down twice.
  while (!Owned().empty()) Unload(Owned().front().get());
}

int SceneLoader::AddLoadedListener(LoadedListener listener) {
  const int id = NextListenerId()++;
  Listeners().push_back({id, std::move(listener)});
  return id;
}

void SceneLoader::RemoveLoadedListener(int id) {
  std::erase_if(Listeners(), [id](const Listener& l) { return l.id == id; });
}

std::vector<Scene*> SceneLoader::LoadedScenes() {
  std::vector<Scene*> out;
  for (const auto& s : Owned()) out.push_back(s.get());
  return out;
}

}  // namespace engine
