/*
 * Cuts a recording into lines once, in the constructor, and then hands them out through the cursor
 * _next. The typed readers take a line first and convert it afterwards, so a line that fails to
 * convert has already been consumed when the error is raised.
 */
#include "DevTools/Recorder/RecordingText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace game::DevTools {

// The stored lines are views into _text, the reader's own copy, so the caller's text may go away
// after construction.
RecordingText::RecordingText(std::string_view text) : _text(text) {
  const std::string_view all(_text);
  _lines.reserve(static_cast<size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
  size_t start = 0;
  // With <= a final newline still yields a last empty line: "a\n" gives "a" and "", and an empty
  // text gives one empty line.
  while (start <= all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    _lines.push_back(line);
    start = end + 1;
  }
}

std::string_view RecordingText::ReadLine() {
  if (AtEnd()) throw RecordingTextError("the recording ends too early");
  return _lines[_next++];
}

void RecordingText::SkipPast(std::string_view marker) {
  // The search starts at the current line, so a marker already passed is not found. Without a
  // match _next stays put, and just the empty lines there are skipped.
  for (size_t i = _next; i < _lines.size(); ++i) {
    if (_lines[i] == marker) {
      _next = i + 1;
      break;
    }
  }
  while (!AtEnd() && _lines[_next].empty()) ++_next;
}

int RecordingText::ReadInt(const char* what) {
  const std::string_view line = ReadLine();
  if (std::optional<int> value = ParseInt(line)) return *value;
  throw RecordingTextError(std::string(what) + " is not a number: \"" + std::string(line) + "\"");
}

float RecordingText::ReadFloat(const char* what) {
  const std::string_view line = ReadLine();
  if (std::optional<float> value = ParseFloat(line)) return *value;
  throw RecordingTextError(std::string(what) + " is not a number: \"" + std::string(line) + "\"");
}

std::string RecordingText::Number(float value) {
  char text[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float, such
  // as "0.1" for 0.1f.
  auto [end, error] = std::to_chars(text, text + sizeof(text), value);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

std::optional<float> RecordingText::ParseFloat(std::string_view text) {
  float value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars accepts no leading plus sign, so it is stepped over here; ParseInt has no such step
  // and refuses "+5".
  if (first != last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  // The whole text must be used up: "1.5x" stops before the x and counts as no number.
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

std::optional<int> RecordingText::ParseInt(std::string_view text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

}  // namespace game::DevTools
