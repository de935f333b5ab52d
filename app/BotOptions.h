#pragma once
// The app's own command-line flags for the bots that play the game by
// themselves (the engine's flags are engine::AppArgs):
//   --bot MODE          play|speedup|tutorial: the game plays itself
//   --bot-report FILE   the bot's per-level report as JSON
// A bot run keeps its profile in a folder of its own: PANTRYDASH_PERSISTENT
// when set, else a new temporary folder that is removed at the end; headless,
// it also starts on a fixed virtual date, so two runs give one report.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct BotOptions {
  std::optional<std::string> mode;
  std::optional<std::string> report;

  // Takes the bot flags out of `args` (the rest stays, in order); false with
  // `error` set on a missing value or an unknown mode.
  bool Extract(std::vector<std::string>& args, std::string& error);
  // The help lines of the bot flags.
  static std::string Usage();
};

}  // namespace app
