/*
 * Keeps the layer names in one shared list, where a name's position is its sorting rank.
 */
#include "engine/Render/SortingLayers.h"

namespace engine {
namespace {
std::vector<std::string> Defaults() {
  return {"Default", "Items", "UI", "AboveUIEffect", "Loading"};
}
std::vector<std::string>& List() {
  // Filled on first use, so it is ready even for a call made during static initialisation.
  static std::vector<std::string> names = Defaults();
  return names;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
  return List();
}

int SortingLayers::IndexOf(const std::string& name) {
  const auto& names = List();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  // The first layer also gives 0; Exists tells the two apart.
  return 0;
}

bool SortingLayers::Exists(const std::string& name) {
  for (const auto& n : List())
    if (n == name) return true;
  return false;
}

void SortingLayers::SetNames(std::vector<std::string> names) {
  List() = std::move(names);
}
void SortingLayers::Reset() {
  List() = Defaults();
}

}  // namespace engine
