#pragma once
// The buttons of LevelPausePopupView; BoosterClicked carries the tapped
// SelectBoosterView. No button sends TapButtonClicked.
namespace game {

enum class PauseInput {
  LobbyClicked = 0,
  BoosterClicked = 1,
  SoundClicked = 2,
  MusicClicked = 3,
  TapButtonClicked = 4,
  VibrationClicked = 5,
};

}  // namespace game
