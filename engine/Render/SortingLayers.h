#pragma once
// The project's sorting layers, back to front. Everything drawn (world
// renderers, particles, canvases) sorts by layer, then by order in layer,
// then by hierarchy order.
//   "Default"        the world
//   "Items"          the level's items; the loading screen under an open window
//   "UI"             the game's UI root canvas
//   "AboveUIEffect"  effects drawn over the UI
//   "Loading"        the loading screen
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static const std::vector<std::string>& Names();
  // Position of a layer; unknown names sort as "Default" (0).
  static int IndexOf(const std::string& name);
  static bool Exists(const std::string& name);
  static void SetNames(std::vector<std::string> names);
  static void Reset();
};

}  // namespace engine
