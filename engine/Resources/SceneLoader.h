#pragma once
// Scenes are templates with several roots in files of their own extension
// (".scene.json") anywhere under the data folder, named by file name
// ("Main" for data/Scenes/Main.scene.json). Loading in place replaces the
// scenes this loader loaded before; loading additively keeps them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class SceneLoader {
 public:
  // Accepts "Main", "Main.scene" and "Main.scene.json".
  static bool CanBeLoaded(const std::string& name);
  // The new scene (made active), or null when there is none of that name or
  // its file is broken (logged).
  static Scene* Load(const std::string& name, bool additive = false);
  static void Unload(Scene* scene);
  static void UnloadAll();
  static std::vector<Scene*> LoadedScenes();

  // Called with each scene that Load has just put in (its objects are in and
  // awake, none has started yet), in the order the listeners were added. A
  // listener may add or remove listeners while it runs. Returns an id for
  // RemoveLoadedListener.
  using LoadedListener = std::function<void(Scene* scene)>;
  static int AddLoadedListener(LoadedListener listener);
  static void RemoveLoadedListener(int id);
};

}  // namespace engine
