/*
 * Reads and writes the two lines a touch or mouse event adds to a recording. Parse is lenient
 * about the position line but strict about the phase line, and WriteOwnLines produces the same
 * order that Parse expects.
 */
#include "DevTools/Recorder/TouchInputData.h"

#include <optional>
#include <string>

namespace game::DevTools {

void TouchInputData::Parse(RecordingText& reader) {
  const std::string_view line = reader.ReadLine();
  // "{x:y:z}": braces and quotes around each number go.
  auto framing = [](char c) { return c == '\r' || c == '\n' || c == '{' || c == '}' || c == '"'; };
  // Framing characters are stripped from both ends of a part only, so one in the middle makes the
  // part fail as a number.
  auto number = [&framing](std::string_view part) {
    while (!part.empty() && framing(part.front())) part.remove_prefix(1);
    while (!part.empty() && framing(part.back())) part.remove_suffix(1);
    return RecordingText::ParseFloat(part);
  };
  // x, y, z as far as they are numbers; the rest stays 0.
  float values[3] = {0, 0, 0};
  size_t start = 0;
  for (int i = 0; i < 3 && start <= line.size(); ++i) {
    size_t end = line.find(':', start);
    if (end == std::string_view::npos) end = line.size();
    std::optional<float> value = number(line.substr(start, end - start));
    // The first bad part ends the loop: "{1:a:3}" gives 1, 0, 0, and the 3 is not read.
    if (!value) break;
    values[i] = *value;
    start = end + 1;
  }
  Value = engine::Vector3(values[0], values[1], values[2]);
  // A missing or non-numeric phase raises RecordingTextError, whereas a bad position merely leaves
  // zeros.
  Phase = reader.ReadInt("a touch phase");
}

void TouchInputData::WriteOwnLines(std::string& out) const {
  out += "{" + RecordingText::Number(Value.x) + ":" + RecordingText::Number(Value.y) + ":" +
         RecordingText::Number(Value.z) + "}\n";
  out += std::to_string(Phase) + "\n";
}

}  // namespace game::DevTools
