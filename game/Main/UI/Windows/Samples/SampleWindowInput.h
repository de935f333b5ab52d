#pragma once
// The one input of the sample windows.
namespace game {

enum class SampleWindowInput {
  OkInput = 0,
};

}  // namespace game
