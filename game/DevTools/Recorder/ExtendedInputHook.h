#pragma once
// The game's recorder seams (slot reads, loading ends, pauses, level seeds)
// handed to the input recorder; they pass through while no recorder exists.
#include "Main/Managers/DataManager/InputRecorderHook.h"

namespace game::DevTools {

class ExtendedInputHook : public InputRecorderHook {
 public:
  std::string LoadData(const std::string& key, std::string json) override;
  int LoadIntData(const std::string& key, int data) override;
  void TrackLoadedEvent() override;
  void TrackPauseEvent(bool isPaused) override;
  int TrackSeedEvent(int seed) override;
};

}  // namespace game::DevTools
