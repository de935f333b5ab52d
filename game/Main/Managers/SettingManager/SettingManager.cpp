/*
 * Holds the player's settings in one model and keeps audio, vibration and tap input in step with
 * it. Initialize loads the model and pushes its values out; each setter applies its change,
 * updates the model and saves it. The model stores mutes, so the on/off switches are inverted on
 * the way in and out.
 */
#include "Main/Managers/SettingManager/SettingManager.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"

#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/SettingManager/IMultiTapInput.h"

namespace game {

void SettingManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  bool exists = false;
  _model = _dataManager->Load<SettingsModel>(DataType::Settings, exists);
  if (!exists) {
    const auto& slots = _dataManager->CurrentUser().Datas;
    const auto index = static_cast<size_t>(DataType::Settings);
    // An empty slot is normal on a first start, so only one holding text other than null is
    // logged. The bounds and pointer checks must come before the text is read.
    if (index < slots.size() && slots[index] && *slots[index] != "null")
      Log::Error(Channel::Core, "Unreadable settings in slot Settings: sound, music and vibration on, two taps");
    _model.DiscardMode = DiscardModeType::Double;
    _model.MuteVibration = false;
  }
  _audioManager->SetMuteMusic(_model.MuteMusic);
  _audioManager->SetMuteSounds(_model.MuteSound);
  VibrationManager::SetIsDisabled(_model.MuteVibration);
  _inputManager->SetCountClicksForDouble(static_cast<int>(_model.DiscardMode));
}

bool SettingManager::SetMusic(bool isActive) {
  _audioManager->SetMuteMusic(!isActive);
  _model.MuteMusic = !isActive;
  Save();
  return !_model.MuteMusic;
}

bool SettingManager::SetSound(bool isActive) {
  _audioManager->SetMuteSounds(!isActive);
  _model.MuteSound = !isActive;
  Save();
  return !_model.MuteSound;
}

bool SettingManager::SetVibration(bool isActive) {
  VibrationManager::SetIsDisabled(!isActive);
  _model.MuteVibration = !isActive;
  Save();
  return !VibrationManager::IsDisabled();
}

DiscardModeType SettingManager::SetDiscardMode(DiscardModeType type) {
  _model.DiscardMode = type;
  _inputManager->SetCountClicksForDouble(static_cast<int>(type));
  Save();
  // Raised last, so listeners find the new mode already applied and handed over for saving.
  UPDATE_DISCARD_MODE.Invoke();
  return type;
}

void SettingManager::Save() {
  _dataManager->Save(DataType::Settings, _model);
}

}  // namespace game
