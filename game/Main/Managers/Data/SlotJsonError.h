#pragma once
// A slot text that cannot be read as the record asked for.
#include <stdexcept>
#include <string>

namespace game {

class SlotJsonError : public std::runtime_error {
 public:
  explicit SlotJsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
