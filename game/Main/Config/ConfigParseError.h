#pragma once
// The error every configuration parse raises on a broken cell, a missing
// range or a malformed reply. It ends the load of the part it happens in;
// GameConfig catches it and reports the load as failed.
#include <stdexcept>
#include <string>

namespace game {

class ConfigParseError : public std::runtime_error {
 public:
  explicit ConfigParseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
