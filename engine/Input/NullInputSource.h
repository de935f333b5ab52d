#pragma once
// The input source of headless runs: no events ever.
#include "engine/Input/InputSource.h"

namespace engine {

class NullInputSource final : public InputSource {
 public:
  void Poll(std::vector<InputEvent>&) override {}
  std::string_view Kind() const override { return "none"; }
  bool TouchSupported() const override { return false; }
};

}  // namespace engine
