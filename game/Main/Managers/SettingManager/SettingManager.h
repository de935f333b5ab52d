#pragma once
// The player's four settings (sound, music, vibration, discard mode), kept
// in profile slot Settings and applied to the audio service, the device
// vibration and the touch input. A first start (or an unreadable slot) has
// everything on and a discard mode of two taps.
//
//   bool musicOn = _settingManager->SetMusic(false);   // mutes the music now, saves
//   _settingManager->SetDiscardMode(DiscardModeType::Triple);
//
// Injected: DataManager, AudioManager, IMultiTapInput. Main thread only.
#include "Main/Core/Event.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/SettingManager/IMultiTapInput.h"
#include "Main/Managers/SettingManager/DiscardModeType.h"
#include "Main/Managers/SettingManager/SettingsModel.h"

namespace game {

class SettingManager : public Manager {
 public:
  // Raised after every change of the discard mode.
  Event<> UPDATE_DISCARD_MODE;

  // Loads the settings and applies them; saves nothing.
  void Initialize(const GameConfig* gameConfig) override;

  // Each applies the switch, saves, and returns whether it is now on.
  bool SetMusic(bool isActive);
  bool SetSound(bool isActive);
  bool SetVibration(bool isActive);
  DiscardModeType SetDiscardMode(DiscardModeType type);

  bool GetMusicEnable() const { return !_model.MuteMusic; }
  bool GetSoundEnable() const { return !_model.MuteSound; }
  bool GetVibrationEnable() const { return !_model.MuteVibration; }
  DiscardModeType GetDiscardMode() const { return _model.DiscardMode; }

  void Save();
  void Dispose() override {}

 protected:
  PD_INJECT(Manager, &SettingManager::_dataManager, &SettingManager::_audioManager,
            &SettingManager::_inputManager)

 private:
  DataManager* _dataManager = nullptr;
  AudioManager* _audioManager = nullptr;
  IMultiTapInput* _inputManager = nullptr;
  SettingsModel _model;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SettingManager, "Game.Managers.SettingManager")
