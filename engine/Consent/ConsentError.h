#pragma once
// A failure reported by the consent service: a code and a message.
#include <string>

namespace engine {

struct ConsentError {
  int code = 0;
  std::string message;
};

}  // namespace engine
