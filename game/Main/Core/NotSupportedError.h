#pragma once
// Raised by an operation that refuses a kind of call outright (a negative
// amount given to the inventory's add or spend, for instance); the message
// names the operation to use instead.
#include <stdexcept>
#include <string>

namespace game {

class NotSupportedError : public std::logic_error {
 public:
  explicit NotSupportedError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace game
