/*
 * Writes the lines that events of every kind share and makes the right empty event when a
 * recording is read back. Reading goes in steps: Create picks the class from the type line, and
 * Parse on the new object then takes the kind's own lines.
 */
#include "DevTools/Recorder/InputData.h"

#include "DevTools/Recorder/EventDebugPanelInputData.h"
#include "DevTools/Recorder/EventLoadedInputData.h"
#include "DevTools/Recorder/EventPauseInputData.h"
#include "DevTools/Recorder/EventSeedInputData.h"
#include "DevTools/Recorder/TouchInputData.h"

namespace game::DevTools {

void InputData::ConvertToJson(std::string& out) const {
  // The type line has to come first, because a reader needs it to choose the class that
  // understands the rest.
  out += engine::EnumName(Type) + "\n";
  out += RecordingText::Number(Time) + "\n";
  WriteOwnLines(out);
}

std::unique_ptr<InputData> InputData::Create(std::string_view typeName) {
  const InputType type = engine::EnumParseName<InputType>(typeName).value_or(InputType::ButtonDown);
  switch (type) {
    case InputType::EventPause:
      return std::make_unique<EventPauseInputData>();
    case InputType::EventDebugPanel:
      return std::make_unique<EventDebugPanelInputData>();
    case InputType::EventSeed:
      return std::make_unique<EventSeedInputData>();
    case InputType::EventLoaded:
      return std::make_unique<EventLoadedInputData>();
    // One class serves the button, mouse and touch kinds, so it must be told which one it is.
    default:
      return std::make_unique<TouchInputData>(type);
  }
}

}  // namespace game::DevTools
