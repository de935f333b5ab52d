#pragma once
// engine::AppArgs: the command line of the app.
//   --headless       no window; the loop runs on the virtual clock, 1/60 s a frame
//   --frames N       stop after N frames (quit callbacks run) and exit 0
//   --data DIR       the shipped data folder (engine::Paths)
//   --scene NAME     show that scene of the shipped data instead of the game
//   --screenshot FILE  save a frame as PNG (exit code 1 when it cannot be saved)
//   --tap PATH@SECONDS  tap a scene object at a time of the frame clock (repeatable)
//   --version        print the version and exit
// More flags are added to the table in AppArgs.cpp (name, value name, help).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input/ScriptedTap.h"

namespace engine {

class AppArgs {
 public:
  struct Flag {
    std::string_view name;
    std::string_view value;  // the value's name in the help ("N"); empty: takes none
    std::string_view help;
    bool TakesValue() const { return !value.empty(); }
  };
  // Every known flag.
  static const std::vector<Flag>& Flags();

  // False on an unknown flag, a missing value or a bad number; Error() then
  // says what was wrong.
  bool Parse(int argc, const char* const* argv);
  bool Parse(const std::vector<std::string>& args);
  const std::string& Error() const { return _error; }
  // "usage: ..." with one line per flag.
  static std::string Usage(std::string_view program);

  bool Has(std::string_view flag) const;
  // The value given to a flag that takes one.
  std::optional<std::string> Value(std::string_view flag) const;

  bool Headless() const { return Has("--headless"); }
  bool Help() const { return Has("--help"); }
  bool Version() const { return Has("--version"); }
  std::optional<int64_t> Frames() const { return _frames; }
  std::optional<std::string> DataDir() const { return Value("--data"); }
  std::optional<std::string> Scene() const { return Value("--scene"); }
  // Every --tap, in the order given.
  const std::vector<ScriptedTap>& Taps() const { return _taps; }

 private:
  std::map<std::string, std::string, std::less<>> _values;
  std::vector<ScriptedTap> _taps;
  std::optional<int64_t> _frames;
  std::string _error;
};

}  // namespace engine
