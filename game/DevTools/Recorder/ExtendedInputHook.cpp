/*
 * Passes the game's recorder seams on to the functions of ExtendedInput and keeps no state of its
 * own, so the text, number or seed a caller gets back is whatever ExtendedInput returned.
 */
#include "DevTools/Recorder/ExtendedInputHook.h"

#include "DevTools/Recorder/ExtendedInput.h"

namespace game::DevTools {

std::string ExtendedInputHook::LoadData(const std::string& key, std::string json) {
  return ExtendedInput::LoadData(key, std::move(json));
}

int ExtendedInputHook::LoadIntData(const std::string& key, int data) {
  return ExtendedInput::LoadIntData(key, data);
}

void ExtendedInputHook::TrackLoadedEvent() {
  ExtendedInput::TrackLoadedEvent();
}

void ExtendedInputHook::TrackPauseEvent(bool isPaused) {
  // The flag becomes the event's single text argument: true is passed as "True", false as "False".
  ExtendedInput::TrackEvent(InputType::EventPause, {isPaused ? "True" : "False"});
}

int ExtendedInputHook::TrackSeedEvent(int seed) {
  return ExtendedInput::TrackSeedEvent(seed);
}

}  // namespace game::DevTools
