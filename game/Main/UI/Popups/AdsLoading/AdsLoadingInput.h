#pragma once
// The ads-loading popup takes no input: it only covers the screen.
namespace game {

enum class AdsLoadingInput {
  None = 0,
};

}  // namespace game
