#pragma once
// One recorded event: its kind, the frame it happened at (or is due at in a
// replay) and the frame it was recorded at. Each kind adds its own lines to
// the recording text after the type and time lines.
#include <memory>
#include <string>
#include <string_view>

#include "DevTools/Recorder/InputType.h"
#include "DevTools/Recorder/RecordingText.h"

namespace game::DevTools {

class InputData {
 public:
  explicit InputData(InputType type, float time = 0) : Type(type), Time(time), SourceTime(time) {}
  virtual ~InputData() = default;

  // Reads the kind's own lines.
  virtual void Parse(RecordingText& reader) { (void)reader; }
  // Writes the type and time lines, then the kind's own lines.
  void ConvertToJson(std::string& out) const;

  // A new event of the kind named by the type line (an unknown name is a
  // ButtonDown), its own lines not read yet.
  static std::unique_ptr<InputData> Create(std::string_view typeName);

  InputType Type;
  float Time;
  float SourceTime;

 protected:
  virtual void WriteOwnLines(std::string& out) const { (void)out; }
};

}  // namespace game::DevTools
