#pragma once
// The line reader and the number forms of an input recording: numbers in the
// invariant form (a point as decimal separator, no grouping), read back with
// the same rules whatever the machine's locale. A line missing or a number
// that is not one raises RecordingTextError.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game::DevTools {

class RecordingTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RecordingText {
 public:
  explicit RecordingText(std::string_view text);

  bool AtEnd() const { return _next >= _lines.size(); }
  // The next line (carriage return dropped; valid while the reader lives);
  // raises at the end.
  std::string_view ReadLine();
  // Skips lines up to and including the first equal to marker (none: back
  // to the start), then the empty lines after it.
  void SkipPast(std::string_view marker);
  int ReadInt(const char* what);
  float ReadFloat(const char* what);

  static std::string Number(float value);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<int> ParseInt(std::string_view text);

 private:
  std::string _text;
  std::vector<std::string_view> _lines;
  size_t _next = 0;
};

}  // namespace game::DevTools
