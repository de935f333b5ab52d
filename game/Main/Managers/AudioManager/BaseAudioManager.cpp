/*
 * Chooses a channel for each requested sound or piece of music, loads its clip and starts it. No
 * table of what is playing is kept: the loop flag, spatial blend, clip and playing state of the
 * sources are read afresh on each call. The channels must therefore have been created and
 * configured by the derived class first, and their order in the list decides which one is picked.
 * IsPlay and Stop find a sound again by the name of its clip.
 */
#include "Main/Managers/AudioManager/BaseAudioManager.h"

#include <cstdint>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {
// The clip's name has to equal the enum member's name, or IsPlay and Stop will not find the sound.
bool HasClipOf(const engine::AudioSource& channel, const std::string& name) {
  return channel.Clip() && channel.Clip()->Name() == name;
}
}  // namespace

// A finished or stopped channel keeps its clip and still counts as free.
bool BaseAudioManager::IsFree(const engine::AudioSource& channel) {
  return !channel.Clip() || !channel.IsPlaying();
}

// The loop flag is the only mark of a music channel, so changing it on a source moves that source
// between the music and sound settings.
bool BaseAudioManager::IsMusic(const engine::AudioSource& channel) {
  return channel.Loop();
}

std::vector<engine::AudioSource*> BaseAudioManager::Channels() const {
  std::vector<engine::AudioSource*> channels;
  channels.reserve(_audioSources.size());
  for (const auto& source : _audioSources) channels.push_back(source.Get());
  return channels;
}

// A type without a clip puts null on the channel, which leaves the channel free for the next
// request.
void BaseAudioManager::Play(engine::AudioSource& channel, SoundType type, bool log) {
  channel.SetClip(Preload(type));
  if (log) Log::Info(Channel::Audio, engine::EnumName(type));
  channel.Play();
}

void BaseAudioManager::PlaySound(SoundType type) {
  if (type == SoundType::Silent) return;
  for (const auto& source : _audioSources) {
    engine::AudioSource* channel = source.Get();
    // Looping and spatial channels are passed over even when idle; if no one-shot channel is free,
    // the loop ends and the sound is dropped.
    if (channel && !channel->Loop() && channel->SpatialBlend() <= 0.0f && IsFree(*channel)) {
      Play(*channel, type, true);
      return;
    }
  }
}

// Takes the first free looping channel, else the first looping one. With channels 0 and 1 busy it
// picks 2; with 0 to 5 all busy it replaces the clip on 0.
void BaseAudioManager::PlayMusic(SoundType type) {
  engine::AudioSource* target = nullptr;
  engine::AudioSource* first = nullptr;
  for (const auto& source : _audioSources) {
    engine::AudioSource* channel = source.Get();
    if (!channel || !IsMusic(*channel)) continue;
    if (!first) first = channel;
    if (IsFree(*channel)) {
      target = channel;
      break;
    }
  }
  if (!target) target = first;
  if (target) Play(*target, type, true);
}

void BaseAudioManager::PlayMusic(SoundType type, const engine::Vector3& position) {
  for (const auto& source : _audioSources) {
    engine::AudioSource* channel = source.Get();
    if (channel && IsMusic(*channel) && channel->SpatialBlend() >= 1.0f && IsFree(*channel)) {
      // The channel is moved before it starts, so the sound is not first heard from its previous
      // place.
      channel->GetTransform()->SetPosition(position);
      Play(*channel, type, false);
      return;
    }
  }
}

bool BaseAudioManager::IsPlay(SoundType type) const {
  const std::string name = engine::EnumName(type);
  for (const auto& source : _audioSources) {
    const engine::AudioSource* channel = source.Get();
    if (channel && channel->IsPlaying() && HasClipOf(*channel, name)) return true;
  }
  return false;
}

// Goes through all channels without stopping at a match, since the same clip may play on several
// at once.
void BaseAudioManager::Stop(SoundType type) {
  const std::string name = engine::EnumName(type);
  for (const auto& source : _audioSources) {
    engine::AudioSource* channel = source.Get();
    if (channel && HasClipOf(*channel, name)) {
      channel->Stop();
      channel->GetTransform()->SetPosition(engine::Vector3::Zero());
    }
  }
}

void BaseAudioManager::StopAll() {
  for (const auto& source : _audioSources)
    if (engine::AudioSource* channel = source.Get()) channel->Stop();
}

// For PopupOpen the path is "Sounds/PopupOpen". A path the provider places in a bundle is fetched
// through the prefab manager; otherwise the clip shipped with the app is used, if there is one.
std::shared_ptr<engine::AudioClip> BaseAudioManager::Preload(SoundType type) {
  const std::string path = "Sounds/" + engine::EnumName(type);
  uint32_t version = 0;
  const std::string bundlePath = _pathProvider ? _pathProvider->GetBundlePathAndVersion(path, version) : "";
  if (bundlePath.empty()) {
    // Quietly nothing when the game ships no clip for the sound.
    return engine::AudioClip::Exists(path) ? engine::AudioClip::Load(path) : nullptr;
  }
  if (!_prefabManager) return nullptr;
  // Not retained: the next collect at a state change may unload it.
  std::shared_ptr<PrefabResult> result = _prefabManager->Get(path, true, PrefabPriority::Normal);
  // The cast gives null when the loaded asset is not an audio clip.
  return std::dynamic_pointer_cast<engine::AudioClip>(result->Asset);
}

// Writes the same per-channel mute flag as SetMuteMusic and SetMuteSounds, so the latest call wins
// on a channel.
void BaseAudioManager::SetIsMutted(bool isMutted) {
  for (const auto& source : _audioSources)
    if (engine::AudioSource* channel = source.Get()) channel->SetMute(isMutted);
}

// Reaches only the channels that exist at the time of the call; the stored value just answers
// MuteMusic and is not applied to channels created later.
void BaseAudioManager::SetMuteMusic(bool mute) {
  for (const auto& source : _audioSources)
    if (engine::AudioSource* channel = source.Get(); channel && IsMusic(*channel)) channel->SetMute(mute);
  _muteMusic = mute;
}

void BaseAudioManager::SetVolumeMusic(float volume) {
  for (const auto& source : _audioSources)
    if (engine::AudioSource* channel = source.Get(); channel && IsMusic(*channel)) channel->SetVolume(volume);
  _volumeMusic = volume;
}

void BaseAudioManager::SetMuteSounds(bool mute) {
  for (const auto& source : _audioSources)
    if (engine::AudioSource* channel = source.Get(); channel && !IsMusic(*channel)) channel->SetMute(mute);
  _muteSounds = mute;
}

void BaseAudioManager::SetVolumeSounds(float volume) {
  for (const auto& source : _audioSources)
    if (engine::AudioSource* channel = source.Get(); channel && !IsMusic(*channel)) channel->SetVolume(volume);
  _volumeSounds = volume;
}

}  // namespace game
