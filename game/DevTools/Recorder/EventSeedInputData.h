#pragma once
// A level's random seed (recorded at time 0: it is handed out in order, not
// by frame).
#include "DevTools/Recorder/InputData.h"

namespace game::DevTools {

class EventSeedInputData : public InputData {
 public:
  explicit EventSeedInputData(int seed = 0) : InputData(InputType::EventSeed, 0), Seed(seed) {}

  void Parse(RecordingText& reader) override { Seed = reader.ReadInt("a seed"); }

  int Seed;

 protected:
  void WriteOwnLines(std::string& out) const override { out += std::to_string(Seed) + "\n"; }
};

}  // namespace game::DevTools
