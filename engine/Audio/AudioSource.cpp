/*
 * Runs each source's playback as clocks of its own and mirrors them onto mixer voices when there
 * is a device. Play and PlayOneShot record the starting frame and ask the current AudioSystem for
 * a voice; Advance then moves the clocks, ends or wraps the main clip, and passes the current
 * loudness to the voices. Enabled sources sit in one shared list, which the audio system walks
 * every frame. A voice of -1 means nothing is heard, while the clocks run on all the same.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Transform.h"

namespace engine {

namespace {
std::vector<AudioSource*>& Sources() {
  static std::vector<AudioSource*> all;
  return all;
}
void Unregister(AudioSource* s) {
  auto& all = Sources();
  all.erase(std::remove(all.begin(), all.end(), s), all.end());
}
}  // namespace

const std::vector<AudioSource*>& AudioSource::All() {
  return Sources();
}

void AudioSource::DeclareFields(FieldList& f) {
  f.Add("clip", &AudioSource::_clip);
  f.Add("loop", &AudioSource::_loop);
  f.Add("mute", &AudioSource::_mute);
  f.Add("volume", &AudioSource::_volume);
  f.Add("pitch", &AudioSource::_pitch);
  f.Add("spatialBlend", &AudioSource::_spatialBlend);
  f.Add("rolloffMode", &AudioSource::_rolloff);
  f.Add("minDistance", &AudioSource::_minDistance);
  f.Add("maxDistance", &AudioSource::_maxDistance);
  f.Add("playOnAwake", &AudioSource::_playOnAwake);
}

AudioSource::~AudioSource() {
  // A source that goes away while still registered would otherwise leave a dangling pointer in the
  // shared list.
  Unregister(this);
}

void AudioSource::OnEnable() {
  auto& all = Sources();
  // The search keeps a source in the list once; a second entry would advance its clocks twice per
  // frame.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the clip that is already set leaves its playback running.
  if (clip == _clip) return;
  StopMain();
  _clip = std::move(clip);
}

void AudioSource::StopMain() {
  // StopVoice ignores ids of 0 or less, so this also works when no voice was started.
  if (AudioSystem* audio = AudioSystem::Current()) audio->StopVoice(_voice);
  _voice = -1;
  _playing = false;
  _time = 0.0f;
}

void AudioSource::Play() {
  StopMain();
  // The check comes after StopMain, so Play without a clip or on an inactive source still ends
  // what was playing.
  if (!_clip || !IsActiveAndEnabled()) return;
  _playing = true;
  _paused = false;
  _time = 0.0f;
  _startFrame = Time::FrameCount();
  if (AudioSystem* audio = AudioSystem::Current())
    _voice = audio->StartVoice(*_clip, _loop, EffectiveVolume());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !IsActiveAndEnabled()) return;
  OneShot shot;
  shot.clip = std::move(clip);
  // Only the lower end is clamped: a scale of 2 on a source at volume 0.4 gives a gain of 0.8.
  shot.volumeScale = volumeScale < 0 ? 0 : volumeScale;
  shot.startFrame = Time::FrameCount();
  if (AudioSystem* audio = AudioSystem::Current())
    shot.voice = audio->StartVoice(*shot.clip, false, EffectiveVolume() * shot.volumeScale);
  _oneShots.push_back(std::move(shot));
}

void AudioSource::Stop() {
  StopMain();
  AudioSystem* audio = AudioSystem::Current();
  for (OneShot& s : _oneShots)
    if (audio) audio->StopVoice(s.voice);
  _oneShots.clear();
  _paused = false;
}

void AudioSource::Pause() {
  if (_paused) return;
  _paused = true;
  if (AudioSystem* audio = AudioSystem::Current()) {
    audio->PauseVoice(_voice, true);
    for (OneShot& s : _oneShots) audio->PauseVoice(s.voice, true);
  }
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  if (AudioSystem* audio = AudioSystem::Current()) {
    audio->PauseVoice(_voice, false);
    for (OneShot& s : _oneShots) audio->PauseVoice(s.voice, false);
  }
}

bool AudioSource::IsPlaying() const {
  return !_paused && (_playing || !_oneShots.empty());
}

void AudioSource::SetPlaybackTime(float seconds) {
  float length = _clip ? _clip->Length() : 0.0f;
  // Without a clip the length is 0, so the position becomes 0 whatever was asked for.
  _time = std::clamp(seconds, 0.0f, length);
}

float AudioSource::DistanceGain(float distance) const {
  // A maximum below the minimum is raised to it, so minimum 10 and maximum 5 act as 10 and 10.
  float minD = _minDistance, maxD = std::max(_maxDistance, _minDistance);
  if (distance <= minD) return 1.0f;
  switch (_rolloff) {
    case AudioRolloffMode::Logarithmic: {
      // With the default distances 1 and 500, a listener 4 away hears 1/4 = 0.25, and from 500 on
      // the gain stays at 1/500 = 0.002.
      float d = std::min(distance, maxD);
      return d > 0 ? minD / d : 1.0f;
    }
    case AudioRolloffMode::Linear:
    case AudioRolloffMode::Custom:
      // An empty range would divide by zero below, so the fade becomes a hard cut at the minimum
      // distance.
      if (maxD <= minD) return distance <= minD ? 1.0f : 0.0f;
      // With minimum 10 and maximum 50, distance 20 gives 1 - 10/40 = 0.75.
      return std::clamp(1.0f - (distance - minD) / (maxD - minD), 0.0f, 1.0f);
  }
  return 1.0f;
}

float AudioSource::EffectiveVolume() const {
  if (_mute) return 0.0f;
  float gain = _volume * AudioListener::Volume();
  if (_spatialBlend > 0.0f) {
    float fade = 1.0f;
    if (AudioListener* listener = AudioListener::Current()) {
      float d = Vector3::Distance(GetTransform()->Position(), listener->GetTransform()->Position());
      fade = DistanceGain(d);
    }
    // Blends between no fade and the full fade: a fade of 0.2 at blend 0.5 multiplies the gain by
    // 1 - 0.8 * 0.5 = 0.6. Without a listener the fade is 1 and the gain is unchanged.
    gain *= 1.0f + (fade - 1.0f) * _spatialBlend;
  }
  return gain;
}

void AudioSource::Advance(float seconds) {
  if (_paused) return;
  float step = seconds * _pitch;
  int64_t frame = Time::FrameCount();
  if (_playing) {
    float length = _clip ? _clip->Length() : 0.0f;
    // A clip started in this frame does not move yet, because the frame's delta covers time before
    // Play was called.
    if (_startFrame != frame) _time += step;
    if (_time >= length) {
      if (_loop && length > 0.0f) {
        // Keeps the overshoot so that loops do not drift: at length 2.0, a time of 2.3 wraps to
        // 0.3.
        _time = std::fmod(_time, length);
      } else if (!_loop) {
        StopMain();
      } else {
        // A looping clip of length 0 stays at the start and keeps playing; fmod by zero would give
        // NaN.
        _time = 0.0f;
      }
    }
  }
  AudioSystem* audio = AudioSystem::Current();
  for (OneShot& s : _oneShots)
    if (s.startFrame != frame) s.time += step;
  auto done = std::remove_if(_oneShots.begin(), _oneShots.end(), [frame](const OneShot& s) {
    return s.startFrame != frame && s.time >= s.clip->Length();
  });
  for (auto it = done; it != _oneShots.end(); ++it)
    if (audio) audio->StopVoice(it->voice);
  _oneShots.erase(done, _oneShots.end());
  // Runs after the clocks each frame, so changes to volume, mute or distance reach voices that are
  // already playing.
  SyncVoices();
}

void AudioSource::SyncVoices() {
  AudioSystem* audio = AudioSystem::Current();
  if (audio == nullptr || !audio->HasDevice()) return;
  float gain = EffectiveVolume();
  audio->SetVoiceGain(_voice, gain);
  for (OneShot& s : _oneShots) audio->SetVoiceGain(s.voice, gain * s.volumeScale);
}

}  // namespace engine
