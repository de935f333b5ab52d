/*
 * Default hook behaviour plus the single process-wide slot that holds the active hook, which
 * Install replaces and Current reads.
 */
#include "Main/Managers/DataManager/InputRecorderHook.h"

#include <utility>

namespace game {

namespace {

// Built on first use with the pass-through hook, so Current can dereference it even before any
// Install.
std::shared_ptr<InputRecorderHook>& Installed() {
  static std::shared_ptr<InputRecorderHook> hook = std::make_shared<InputRecorderHook>();
  return hook;
}

}  // namespace

std::string InputRecorderHook::LoadData(const std::string&, std::string json) {
  return json;
}

int InputRecorderHook::LoadIntData(const std::string&, int data) {
  return data;
}

void InputRecorderHook::TrackLoadedEvent() {}

void InputRecorderHook::TrackPauseEvent(bool) {}

int InputRecorderHook::TrackSeedEvent(int seed) {
  return seed;
}

InputRecorderHook& InputRecorderHook::Current() {
  return *Installed();
}

// Replacing the hook may destroy the old one, so keep no reference from Current across this call.
void InputRecorderHook::Install(std::shared_ptr<InputRecorderHook> hook) {
  Installed() = hook ? std::move(hook) : std::make_shared<InputRecorderHook>();
}

}  // namespace game
