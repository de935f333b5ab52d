#pragma once
// A sound player on a scene object: one clip played with Play (looping or
// not) and any number of one-shot clips on top. Its state and timing are the
// engine's own, advanced each frame in the audio phase on unscaled time (so
// the game's time scale never stretches sound), the same with a device and
// with the silent back-end; the device only makes it heard.
//
//   auto* source = go->AddComponent<engine::AudioSource>();
//   source->SetClip(engine::AudioClip::Load("Sounds/PopupOpen"));
//   source->Play();
//   source->PlayOneShot(clip);
//   source->IsPlaying();   // true until the clip (and every one-shot) ends; looping: until Stop
//
// A source that is disabled (or whose object goes inactive) stops; when it is
// enabled again with a clip and PlayOnAwake, it plays from the start.
#include <memory>
#include <vector>

#include "engine/Audio/AudioRolloffMode.h"
#include "engine/Scene/Component.h"

namespace engine {

class AudioClip;
class FieldList;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // Changing the clip stops what Play started.
  void SetClip(std::shared_ptr<AudioClip> clip);

  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // The clip or a one-shot is playing (not paused).
  bool IsPlaying() const;
  bool IsPaused() const { return _paused; }
  // Seconds into the clip started by Play.
  float PlaybackTime() const { return _time; }
  void SetPlaybackTime(float seconds);

  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }
  // Speed of playback (time runs faster with a higher pitch); >= 0.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch < 0 ? 0 : pitch; }
  // 0: flat (no fading with distance), 1: fully positional.
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend) { _spatialBlend = blend < 0 ? 0 : (blend > 1 ? 1 : blend); }
  AudioRolloffMode RolloffMode() const { return _rolloff; }
  void SetRolloffMode(AudioRolloffMode mode) { _rolloff = mode; }
  float MinDistance() const { return _minDistance; }
  void SetMinDistance(float d) { _minDistance = d < 0 ? 0 : d; }
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float d) { _maxDistance = d < 0 ? 0 : d; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }

  // The loudness it is heard at: volume, mute, the listener's volume and the
  // distance fade (0..1).
  float EffectiveVolume() const;
  // The distance fade alone for a distance (1 = no fade).
  float DistanceGain(float distance) const;

  // Advances the clocks by seconds of unscaled time (the audio system calls it).
  void Advance(float seconds);
  // Every enabled source.
  static const std::vector<AudioSource*>& All();

  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float time = 0.0f;
    float volumeScale = 1.0f;
    int voice = -1;
    int64_t startFrame = 0;
  };
  void StopMain();
  void SyncVoices();

  std::shared_ptr<AudioClip> _clip;
  bool _loop = false;
  bool _mute = false;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  float _spatialBlend = 0.0f;
  AudioRolloffMode _rolloff = AudioRolloffMode::Logarithmic;
  float _minDistance = 1.0f;
  float _maxDistance = 500.0f;
  bool _playOnAwake = true;

  bool _playing = false;
  bool _paused = false;
  float _time = 0.0f;
  int _voice = -1;
  int64_t _startFrame = 0;  // the frame's delta passed before Play: not counted
  std::vector<OneShot> _oneShots;
};

}  // namespace engine
