#pragma once
// The soundscape of one restaurant kind: its background music and the sounds
// of its kitchen tools. The tool modules never name a sound; they ask the
// level's strategy (GameManager::GetAudioStrategy), which the level hub picks
// for the level's restaurant kind.
//
//   strategy.PlayBackgroundMusicType();              // the restaurant music, looping
//   if (strategy.IsLoadedBackgroundMusic()) ...      // the loading screen waits for the clip
//   strategy.PlayFryingCooker(KitchenType::Kitchen1);
//
// Each kind's strategy preloads its tool sounds in its constructor. A
// strategy whose BackgroundSound is Silent plays and stops nothing and counts
// its music as loaded. Without an audio service (null) nothing plays and the
// music counts as loaded. Main thread only.
#include <initializer_list>

#include "Main/Config/KitchenType.h"
#include "Main/Managers/AudioManager/SoundType.h"

namespace game {

class AudioManager;

class AudioStrategy {
 public:
  explicit AudioStrategy(AudioManager* audioManager) : _audioManager(audioManager) {}
  virtual ~AudioStrategy() = default;
  AudioStrategy(const AudioStrategy&) = delete;
  AudioStrategy& operator=(const AudioStrategy&) = delete;

  // The restaurant's music.
  virtual SoundType BackgroundSound() const = 0;
  // A tap that moves food on a kitchen tool.
  virtual void PlayClickType() {}
  // Raw food or a pizza goes into a cooker of that kitchen.
  virtual void PlayFryingCooker(KitchenType kitchen) { (void)kitchen; }
  // The machine sound of the drink makers and the bottle.
  virtual void DrinkMakerPlay() {}
  virtual void DrinkMakerStop() {}
  // Called at every fixed step while a pot of that kitchen cooks, and its
  // stop otherwise. The base bubbles Boiling3 for every kitchen.
  virtual void PlayBoiling(KitchenType kitchen);
  virtual void StopSoupBoiling(KitchenType kitchen);

  // PlayMusic of BackgroundSound.
  void PlayBackgroundMusicType();
  // Stop of BackgroundSound.
  void StopBackgroundMusicType();
  // The music's clip is there (loaded now when needed).
  bool IsLoadedBackgroundMusic();
  bool IsPlayBackgroundMusic() const;
  // The garnish cutter of every restaurant.
  void PlayKnifeCut();

 protected:
  // Plays the sound unless it already plays, so a one-shot sound asked for at
  // every fixed step sounds continuous.
  void PlayBoilingInternal(SoundType sound);
  // Stops the sound when it plays.
  void StopBoilingInternal(SoundType sound);

  // A one-shot sound and the stop of every source playing it.
  void Play(SoundType sound);
  void Stop(SoundType sound);
  // The kind's tool sounds, loaded in this order.
  void PreloadAll(std::initializer_list<SoundType> sounds);

  AudioManager* _audioManager;

 private:
  bool IsSilent() const { return _audioManager == nullptr || BackgroundSound() == SoundType::Silent; }
};

}  // namespace game
