#pragma once
// The inputs of the offline popup: it has none of its own (its continue
// button closes it as the close button does).
namespace game {

enum class OfflineModeInput {
  None = 0,
};

}  // namespace game
