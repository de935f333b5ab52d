#pragma once
// The developer switches of development builds, taken out of the command line
// before the engine's own flags are read:
//   --record FILE      at quit, write the log file text with the input recording to FILE
//   --replay FILE      replay a recording (such a file) from the start
//   --start-time TIME  headless: the virtual clock starts at this UTC time
//                      ("2026-02-01T10:00:00Z"); a bot run keeps its own day without it
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/DateTime.h"

namespace app {

struct DevOptions {
  std::optional<std::string> record;
  std::optional<std::string> replay;
  std::optional<engine::DateTime> startTime;

  // False with an error text for a switch without its value or a time that
  // is not "YYYY-MM-DDTHH:MM:SS" (a trailing "Z" allowed).
  bool Extract(std::vector<std::string>& args, std::string& error);
  static std::string Usage();
  static std::optional<engine::DateTime> ParseUtc(const std::string& text);
};

}  // namespace app
