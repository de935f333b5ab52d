#include "DevTools/Recorder/TouchInputData.h"

#include <optional>
#include <string>

namespace game::DevTools {

void TouchInputData::Parse(RecordingText& reader) {
  std::string_view raw = reader.ReadLine();
  // Line ends, braces and quotes go.
  std::string line;
  line.reserve(raw.size());
  for (char c : raw)
    if (c != '\r' && c != '\n' && c != '{' && c != '}' && c != '"') line += c;
  // x, y, z as far as they are numbers; the rest stays 0.
  float values[3] = {0, 0, 0};
  size_t start = 0;
  for (int i = 0; i < 3 && start <= line.size(); ++i) {
    size_t end = line.find(':', start);
    if (end == std::string::npos) end = line.size();
    std::optional<float> value = RecordingText::ParseFloat(std::string_view(line).substr(start, end - start));
    if (!value) break;
    values[i] = *value;
    start = end + 1;
  }
  Value = engine::Vector3(values[0], values[1], values[2]);
  Phase = reader.ReadInt("a touch phase");
}

void TouchInputData::WriteOwnLines(std::string& out) const {
  out += "{" + RecordingText::Number(Value.x) + ":" + RecordingText::Number(Value.y) + ":" +
         RecordingText::Number(Value.z) + "}\n";
  out += std::to_string(Phase) + "\n";
}

}  // namespace game::DevTools
