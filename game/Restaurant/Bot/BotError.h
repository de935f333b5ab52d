#pragma once
// What ends a play-bot run: an immediate tap that cannot be resolved, a wait
// that gave up, a dish the bot's rules cannot make. Thrown through the bot's
// step routines (the routine runner logs it and stops them); the run keeps
// the first one in its BotClock for its exit code and report.
#include <stdexcept>
#include <string>

namespace game {

class BotError : public std::runtime_error {
 public:
  explicit BotError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
