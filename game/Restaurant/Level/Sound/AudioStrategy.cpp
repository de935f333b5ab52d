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

void AudioStrategy::PlayBoilingInternal(SoundType sound) {
  if (_audioManager != nullptr && !_audioManager->IsPlay(sound)) _audioManager->PlaySound(sound);
}

void AudioStrategy::StopBoilingInternal(SoundType sound) {
  if (_audioManager != nullptr && _audioManager->IsPlay(sound)) _audioManager->Stop(sound);
}

}  // namespace game
