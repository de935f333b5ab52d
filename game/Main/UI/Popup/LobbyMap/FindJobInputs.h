#pragma once
// The button of the find-job popup.
namespace game {

enum class FindJobInputs {
  Find = 0,
};

}  // namespace game
