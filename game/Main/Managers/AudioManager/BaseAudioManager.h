#pragma once
// Plays the game's sounds and music on a fixed set of 33 channels (engine
// audio sources), with no mixing of its own:
//   0-2    looping, flat        music and looping sounds of the interface
//   3-5    looping, positional  looping sounds placed in the world
//   6-32   one-shot, flat       sounds
// A sound takes the first free one-shot channel or is dropped (a playing one
// is never cut); music takes the first free looping channel (0-2 first, then
// 3-5) or replaces the clip of channel 0. A channel is free when it has no
// clip or is not playing. Mute flags stay on a channel across later clips.
//
//   _audioManager->PlaySound(SoundType::PopupOpen);
//   _audioManager->PlayMusic(SoundType::MapBackgroundMusic1);
//   if (_audioManager->IsPlay(SoundType::ShopBackground)) _audioManager->Stop(SoundType::ShopBackground);
//
// Clips are "Sounds/" + the member name, from an asset bundle when the
// manifest lists the name, else shipped with the app; a sound without a clip
// is neither heard nor reported. Injected: GameView, PrefabPathProvider,
// PrefabManager. Main thread only.
#include <memory>
#include <vector>

#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/AudioManager/SoundType.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/UI/GameView.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class BaseAudioManager : public virtual IInjectable, public virtual IDisposable {
 public:
  static constexpr int kFlatMusicChannels = 3;
  static constexpr int kPositionalMusicChannels = 3;
  static constexpr int kSoundChannels = 27;
  static constexpr int kChannelsCount = kFlatMusicChannels + kPositionalMusicChannels + kSoundChannels;
  static constexpr float kPositionalMaxDistance = 25.0f;

  // Creates the channels.
  virtual void Initialize() = 0;

  // The playing operations are virtual so that a test double can record
  // what the game asks for and still play it.
  virtual void PlaySound(SoundType type);
  virtual void PlayMusic(SoundType type);
  // On a free positional looping channel moved to the position; nothing when none is free.
  virtual void PlayMusic(SoundType type, const engine::Vector3& position);
  // Some playing channel has the type's clip.
  virtual bool IsPlay(SoundType type) const;
  // Stops every channel with the type's clip and moves it back to the origin.
  virtual void Stop(SoundType type);
  virtual void StopAll();
  // The type's clip, or null when it has none.
  virtual std::shared_ptr<engine::AudioClip> Preload(SoundType type);

  // Mutes or unmutes every channel; stores nothing.
  virtual void SetIsMutted(bool isMutted);
  virtual bool MuteMusic() const { return _muteMusic; }
  virtual void SetMuteMusic(bool mute);
  virtual float VolumeMusic() const { return _volumeMusic; }
  virtual void SetVolumeMusic(float volume);
  virtual bool MuteSounds() const { return _muteSounds; }
  virtual void SetMuteSounds(bool mute);
  virtual float VolumeSounds() const { return _volumeSounds; }
  virtual void SetVolumeSounds(float volume);

  // The channels in order (a destroyed one reads null).
  std::vector<engine::AudioSource*> Channels() const;

 protected:
  PD_INJECT(IInjectable, &BaseAudioManager::_gameView, &BaseAudioManager::_pathProvider,
            &BaseAudioManager::_prefabManager)

  GameView* _gameView = nullptr;
  PrefabPathProvider* _pathProvider = nullptr;
  PrefabManager* _prefabManager = nullptr;
  std::vector<engine::WeakRef<engine::AudioSource>> _audioSources;

 private:
  void Play(engine::AudioSource& channel, SoundType type, bool log);
  static bool IsFree(const engine::AudioSource& channel);
  static bool IsMusic(const engine::AudioSource& channel);

  bool _muteMusic = false;
  bool _muteSounds = false;
  float _volumeMusic = 0.0f;
  float _volumeSounds = 0.0f;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseAudioManager, "Game.Managers.BaseAudioManager")
