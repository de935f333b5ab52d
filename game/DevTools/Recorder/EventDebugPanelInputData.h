/*
 * An input event whose own data is a single line: WriteOwnLines ends the message with a line break
 * and Parse reads one line back, so the message itself must contain none.
 */
#pragma once
// A developer console command, by name.
#include "DevTools/Recorder/InputData.h"

namespace game::DevTools {

class EventDebugPanelInputData : public InputData {
 public:
  explicit EventDebugPanelInputData(float time = 0, std::string message = {})
      : InputData(InputType::EventDebugPanel, time), Message(std::move(message)) {}

  void Parse(RecordingText& reader) override { Message = std::string(reader.ReadLine()); }

  std::string Message;

 protected:
  void WriteOwnLines(std::string& out) const override { out += Message + "\n"; }
};

}  // namespace game::DevTools
