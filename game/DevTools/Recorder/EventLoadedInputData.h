#pragma once
// A loading screen finished: the replay lines the following events up with
// its own loadings.
#include "DevTools/Recorder/InputData.h"

namespace game::DevTools {

class EventLoadedInputData : public InputData {
 public:
  explicit EventLoadedInputData(float time = 0) : InputData(InputType::EventLoaded, time) {}
};

}  // namespace game::DevTools
