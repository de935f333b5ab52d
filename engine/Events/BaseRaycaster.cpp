/*
 * Keeps the process-wide list of enabled raycasters that EventSystem::RaycastAll copies and asks
 * in turn.
 */
#include "engine/Events/BaseRaycaster.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<BaseRaycaster*>& Registry() {
  static std::vector<BaseRaycaster*> all;
  return all;
}
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::All() {
  return Registry();
}

void BaseRaycaster::OnEnable() {
  auto& all = Registry();
  // A repeated enable keeps the existing entry, so no raycaster appends its hits twice.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void BaseRaycaster::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine
