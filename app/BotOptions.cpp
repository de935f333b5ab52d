/*
 * Takes --bot and --bot-report out of the command line in one pass, checks the mode against
 * game::BotModes and builds the help text from the same list of names.
 */
#include "BotOptions.h"

#include "Restaurant/Bot/BotModes.h"

namespace app {

bool BotOptions::Extract(std::vector<std::string>& args, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only the first '=' splits, so --bot-report=a=b.json gives the value a=b.json.
    if (size_t eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (name != "--bot" && name != "--bot-report") {
      rest.push_back(args[i]);
      continue;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        error = "option " + name + " needs a value";
        return false;
      }
      value = args[++i];
    }
    if (name == "--bot") {
      if (!game::BotModes::IsKnown(*value)) {
        error = "unknown bot \"" + *value + "\" (" + game::BotModes::Names() + ")";
        return false;
      }
      mode = *value;
    } else {
      report = *value;
    }
  }
  // Reached only when no flag failed: after an error the caller's args are as they came, though
  // mode or report may already be set.
  args = std::move(rest);
  return true;
}

std::string BotOptions::Usage() {
  return "  --bot MODE      the game plays itself: " + game::BotModes::Names() +
         "; exit code 0 only when every level was won\n"
         "  --bot-report FILE\n"
         "                  write the bot's per-level report as JSON\n";
}

}  // namespace app
