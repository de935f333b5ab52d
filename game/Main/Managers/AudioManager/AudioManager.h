#pragma once
// The game's audio service: the 33 channel objects "AudioManager1" ..
// "AudioManager33" and the "AudioListener" object, all under the scene's UI
// root (GameView), made by Initialize and destroyed by Dispose. See
// BaseAudioManager for what plays where.
//
// Installed at start, initialised by the authorization state; a reload
// disposes it and makes a new one.
#include <vector>

#include "Main/Managers/AudioManager/BaseAudioManager.h"
#include "engine/Scene/Object.h"

namespace engine {
class AudioListener;
class GameObject;
}  // namespace engine

namespace game {

class AudioManager : public BaseAudioManager {
 public:
  AudioManager() = default;
  ~AudioManager() override;
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  void Initialize() override;
  // Puts the listener back under the GameView.
  void SetAudioListenerParentDefault();

  void SetIsMutted(bool isMutted) override { BaseAudioManager::SetIsMutted(isMutted); }
  bool MuteMusic() const override { return BaseAudioManager::MuteMusic(); }
  void SetMuteMusic(bool mute) override { BaseAudioManager::SetMuteMusic(mute); }
  float VolumeMusic() const override { return BaseAudioManager::VolumeMusic(); }
  void SetVolumeMusic(float volume) override { BaseAudioManager::SetVolumeMusic(volume); }
  bool MuteSounds() const override { return BaseAudioManager::MuteSounds(); }
  void SetMuteSounds(bool mute) override { BaseAudioManager::SetMuteSounds(mute); }
  float VolumeSounds() const override { return BaseAudioManager::VolumeSounds(); }
  void SetVolumeSounds(float volume) override { BaseAudioManager::SetVolumeSounds(volume); }

  engine::AudioListener* Listener() const { return _audioListener.Get(); }

  // Forgets the channels and destroys their objects and the listener.
  void Dispose() override;

 private:
  std::vector<engine::WeakRef<engine::GameObject>> _channelObjects;
  engine::WeakRef<engine::AudioListener> _audioListener;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AudioManager, "Game.Managers.AudioManager")
