#pragma once
// The play bot's hands with every tap written down ("wait:" + path for a
// waiting tap, the path alone for an immediate one). By default nothing is
// tapped; `forward` passes the taps on to the real path input, and `onTap`
// runs at each tap, when the test wants the kitchen to answer it.
//
//   RecordingBotInput input(clock);
//   BotLevelPlayer player(clock, input);
//   player.ProcessOrders(*context);
//   EXPECT_EQ(input.taps, (std::vector<std::string>{"Level/Table/Salad"}));
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Restaurant/Bot/BotPathInput.h"

namespace game::test {

class RecordingBotInput : public BotPathInput {
 public:
  using BotPathInput::BotPathInput;

  engine::Routine ClickOnPath(std::string path, InputType inputType) override {
    taps.push_back("wait:" + path);
    if (onTap) onTap(taps.back());
    if (forward) co_yield BotPathInput::ClickOnPath(std::move(path), inputType);
  }
  void ImmediateClickOnPath(const std::string& path, InputType type) override {
    taps.push_back(path);
    if (onTap) onTap(path);
    if (forward) BotPathInput::ImmediateClickOnPath(path, type);
  }
  // The taps since the last call.
  std::vector<std::string> Take() { return std::exchange(taps, {}); }

  std::vector<std::string> taps;
  std::function<void(const std::string&)> onTap;
  bool forward = false;
};

}  // namespace game::test
