/*
 * Keeps the enabled listeners in the order they were enabled, so disabling the current one hands
 * the role back to the one enabled most recently before it.
 */
#include "engine/Audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<AudioListener*>& Listeners() {
  static std::vector<AudioListener*> all;
  return all;
}
}  // namespace

AudioListener* AudioListener::Current() {
  auto& all = Listeners();
  return all.empty() ? nullptr : all.back();
}

void AudioListener::OnEnable() {
  auto& all = Listeners();
  // Removing first keeps each listener in the list once and moves a re-enabled one to the end.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  all.push_back(this);
}

void AudioListener::OnDisable() {
  auto& all = Listeners();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine
