/*
 * Passes a restaurant's sound requests to the AudioManager, or drops them when there is no manager
 * or the music is Silent. Subclasses choose the sound and call Play, Stop or the boiling helpers,
 * which do that check for them.
 */
#include "Restaurant/Level/Sound/AudioStrategy.h"

#include "Main/Managers/AudioManager/AudioManager.h"

namespace game {

void AudioStrategy::PlayBackgroundMusicType() {
  if (!IsSilent()) _audioManager->PlayMusic(BackgroundSound());
}

void AudioStrategy::StopBackgroundMusicType() {
  if (!IsSilent()) _audioManager->Stop(BackgroundSound());
}

bool AudioStrategy::IsLoadedBackgroundMusic() {
  return IsSilent() || _audioManager->Preload(BackgroundSound()) != nullptr;
}

bool AudioStrategy::IsPlayBackgroundMusic() const {
  return !IsSilent() && _audioManager->IsPlay(BackgroundSound());
}

void AudioStrategy::PlayBoiling(KitchenType) {
  PlayBoilingInternal(SoundType::Boiling3);
}

void AudioStrategy::StopSoupBoiling(KitchenType) {
  StopBoilingInternal(SoundType::Boiling3);
}

void AudioStrategy::PlayKnifeCut() {
  Play(SoundType::KnifeCut);
}

void AudioStrategy::Play(SoundType sound) {
  if (!IsSilent()) _audioManager->PlaySound(sound);
}

void AudioStrategy::Stop(SoundType sound) {
  if (!IsSilent()) _audioManager->Stop(sound);
}

// Subclasses call this from their constructor bodies, where BackgroundSound already resolves to
// their override; in the base constructor it would still be pure.
void AudioStrategy::PreloadAll(std::initializer_list<SoundType> sounds) {
  if (IsSilent()) return;
  for (SoundType sound : sounds) _audioManager->Preload(sound);
}

// PlayBoiling arrives at every fixed step, so without the IsPlay check the sound would start again
// each time.
void AudioStrategy::PlayBoilingInternal(SoundType sound) {
  if (!IsSilent() && !_audioManager->IsPlay(sound)) _audioManager->PlaySound(sound);
}

void AudioStrategy::StopBoilingInternal(SoundType sound) {
  if (!IsSilent() && _audioManager->IsPlay(sound)) _audioManager->Stop(sound);
}

}  // namespace game
