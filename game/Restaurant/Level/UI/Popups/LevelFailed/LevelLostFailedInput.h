#pragma once
// The buttons of LevelFailedPopupView (its close button goes to the lobby).
namespace game {

enum class LevelLostFailedInput {
  Upgrade = 0,
  Retry = 1,
};

}  // namespace game
