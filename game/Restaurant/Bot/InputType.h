#pragma once
// The kind of tap the play bot makes on a scene object.
#include <cstdint>

namespace game::UnitTests {

enum class InputType : int32_t {
  Click = 0,
  Touch = 1,
  DoubleClick = 2,
};

}  // namespace game::UnitTests
