#pragma once
// Scenes are templates with several roots in files of their own extension
// (".scene.json") anywhere under the data folder, named by file name
// ("Main" for data/Scenes/Main.scene.json). Loading in place replaces the
// scenes this loader loaded before; loading additively keeps them.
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
};

}  // namespace engine
