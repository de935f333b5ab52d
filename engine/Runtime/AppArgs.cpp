/*
 * Turns the command line into a map from flag name to value, which the accessors look up. One
 * static table drives both the help text and the parsing, so a flag is recognised by being listed
 * there, and its value name decides whether it takes a value. Each parse drops the results of the
 * last one and stops at the first error, leaving what it had read by then in place.
 */
#include "engine/Runtime/AppArgs.h"

#include <charconv>
#include <utility>

namespace engine {

const std::vector<AppArgs::Flag>& AppArgs::Flags() {
  static const std::vector<Flag> flags = {
      {"--headless", "", "run without a window, on the virtual clock (1/60 s a frame)"},
      {"--frames", "N", "stop after N frames and exit 0"},
      {"--data", "DIR", "the shipped data folder"},
      {"--screenshot", "FILE", "save the frame drawn at the last of --frames (else the first) as PNG"},
      {"--tap", "PATH@SECONDS",
       "tap the scene object at PATH (names from a root, joined by /) when the frame clock reaches SECONDS; "
       "repeatable; taps are made in time order (equal times in the order given)"},
      {"--scene", "NAME", "show this scene of the shipped data (a sample or gallery) instead of the game"},
      {"--version", "", "print the version and exit"},
      {"--help", "", "print this help"},
  };
  return flags;
}

std::string AppArgs::Usage(std::string_view program) {
  std::string text = "usage: ";
  text.append(program).append(" [options]\n");
  for (const Flag& f : Flags()) {
    std::string left(f.name);
    if (f.TakesValue()) left.append(" ").append(f.value);
    // Help starts at column 18 either way: 2 spaces, 14 padded characters and 2 more, or for a
    // longer flag such as "--screenshot FILE" (17) a new line with 16 spaces and 2 more.
    if (left.size() < 14) left.resize(14, ' ');
    if (left.size() > 14) left.append("\n                ");
    text.append("  ").append(left).append("  ").append(f.help).append("\n");
  }
  return text;
}

bool AppArgs::Parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

bool AppArgs::Parse(const std::vector<std::string>& args) {
  _values.clear();
  _taps.clear();
  _frames.reset();
  _error.clear();
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only, so "--data=a=b" gives the value "a=b".
    if (size_t eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const Flag* flag = nullptr;
    for (const Flag& f : Flags()) {
      if (f.name == name) flag = &f;
    }
    if (flag == nullptr) {
      _error = "unknown option \"" + args[i] + "\"";
      return false;
    }
    std::string value;
    if (flag->TakesValue()) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        _error = "option " + name + " needs a value";
        return false;
      }
    } else if (inlineValue) {
      _error = "option " + name + " takes no value";
      return false;
    }
    if (name == "--frames") {
      int64_t n = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // from_chars stops at the first character it can't use, so the end check is what rejects
      // "10x"; empty and overflowing input come back as an error code.
      if (ec != std::errc() || end != value.data() + value.size() || n < 0) {
        _error = "option --frames needs a whole number of 0 or more, not \"" + value + "\"";
        return false;
      }
      _frames = n;
    }
    if (name == "--tap") {
      std::string why;
      std::optional<ScriptedTap> tap = ScriptedTap::Parse(value, why);
      if (!tap) {
        _error = "option --tap: " + why;
        return false;
      }
      _taps.push_back(std::move(*tap));
    }
    // A repeated flag keeps its last value here, while taps add up in their own list. Flags
    // without a value are stored with an empty string, which is enough for Has.
    _values[name] = value;
  }
  return true;
}

bool AppArgs::Has(std::string_view flag) const {
  return _values.find(flag) != _values.end();
}

std::optional<std::string> AppArgs::Value(std::string_view flag) const {
  auto it = _values.find(flag);
  if (it == _values.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
