#pragma once
// The app went to the background or came back: "True" or "False".
#include "DevTools/Recorder/InputData.h"

namespace game::DevTools {

class EventPauseInputData : public InputData {
 public:
  explicit EventPauseInputData(float time = 0, bool isPaused = false)
      : InputData(InputType::EventPause, time), IsPaused(isPaused) {}

  void Parse(RecordingText& reader) override { IsPaused = reader.ReadLine() == "True"; }

  bool IsPaused;

 protected:
  void WriteOwnLines(std::string& out) const override { out += IsPaused ? "True\n" : "False\n"; }
};

}  // namespace game::DevTools
