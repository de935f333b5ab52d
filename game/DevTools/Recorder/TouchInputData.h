#pragma once
// A touch or mouse-button event: the screen position, the touch slot (0 for
// the mouse) and the touch phase (0 for the mouse). Written as "{x:y:z}",
// then the phase number.
#include "DevTools/Recorder/InputData.h"
#include "engine/Math/Vector3.h"

namespace game::DevTools {

class TouchInputData : public InputData {
 public:
  explicit TouchInputData(InputType type, float time = 0, engine::Vector3 value = {}, int phase = 0)
      : InputData(type, time), Value(value), Phase(phase) {}

  void Parse(RecordingText& reader) override;

  engine::Vector3 Value;
  int Phase;

 protected:
  void WriteOwnLines(std::string& out) const override;
};

}  // namespace game::DevTools
